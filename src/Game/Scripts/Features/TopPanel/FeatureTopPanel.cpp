/*
 * Lists the separate systems for the money, the resources and the hints in the top panel.
 */
#include "Game/Scripts/Features/TopPanel/FeatureTopPanel.h"

#include "Game/Scripts/Features/TopPanel/Systems/UiTopPanelHintSystem.h"
#include "Game/Scripts/Features/TopPanel/Systems/UiTopPanelMsSystem.h"
#include "Game/Scripts/Features/TopPanel/Systems/UiTopPanelResSystem.h"

namespace Game {

QuorSystemList FeatureTopPanel::Systems() const {
    return MakeSystems<UiTopPanelMsSystem, UiTopPanelResSystem, UiTopPanelHintSystem>();
}

} // namespace Game
