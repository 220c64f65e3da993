/*
 * Builds the analytics back ends that the configuration switches on and passes events, properties
 * and paid ads to them. A derived class fills the shared record and sends it, while warnings and
 * errors use records of their own. Attribution news travels the other way: it arrives from the
 * hook and becomes user properties of the Firebase game back end. Init has to come first, since
 * until then the list of back ends is empty and calls reach nobody.
 */
#include "modules/Analytics/AnalyticsManagerBase.h"

#include "core/Exception.h"
#include "engine/Engine.h"
#include "modules/Analytics/AnalyticsAdjustBase.h"
#include "modules/Analytics/AnalyticsProviderDtd.h"
#include "modules/Analytics/AnalyticsProviderDummy.h"
#include "modules/Analytics/Extensions.h"
#include "modules/Analytics/Firebase/AnalyticsFirebaseMarketingBase.h"
#include "modules/Analytics/Firebase/AnalyticsProviderFirebaseGame.h"
#include "modules/Common/Logs/TaggedLog.h"

namespace PelluxModules {
namespace {

// Cuts at a character boundary, so a multi-byte character is never split. Bytes of the form
// 10xxxxxx continue a character, and the others begin one. With count 1, "aé" (61 C3 A9) passes
// 61, then stops at C3 and gives "a". A text with no more than count characters comes back whole.
std::string_view FirstCharacters(std::string_view utf8, int count) {
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const bool beginsCharacter = (utf8[i] & 0xC0) != 0x80;
        // The count goes down only on a byte that begins a character, because && skips the right
        // side otherwise.
        if (beginsCharacter && count-- == 0)
            return utf8.substr(0, i);
    }
    return utf8;
}

} // namespace

// The parameter has been moved from by the time _firebase is built, so that reads the member
// _sdks, which must stay declared before _firebase.
AnalyticsManagerBase::AnalyticsManagerBase(Loom::Engine& engine, Sdks sdks)
    : _engine(engine), _sdks(std::move(sdks)), _firebase(_sdks.Events) {}

void AnalyticsManagerBase::Init(const AnalyticsManagerConfig& config) {
    // Checked before anything is built, so a bad configuration throws with no back end started.
    if ((config.IsAdjustOn && !config.Adjust) || (config.IsFirebaseMarketingOn && !config.FirebaseMarketing))
        throw Core::NullError("an analytics hook is switched on but not given");
    // Must precede ForwardAttribution, which looks for the game back end among the providers.
    BuildProviders(config);
    if (config.IsAdjustOn) {
        AnalyticsLog.Verbose("Initialize Adjust");
        _adjust = config.Adjust;
        ForwardAttribution();
    }
    if (config.IsFirebaseMarketingOn) {
        AnalyticsLog.Verbose("Initialize Firebase");
        _firebaseMarketing = config.FirebaseMarketing;
        _firebaseMarketing->Init(config, _firebase);
    }
}

void AnalyticsManagerBase::BuildProviders(const AnalyticsManagerConfig& config) {
    // The order of these blocks is the order in which the back ends receive each event.
    if (config.IsDtdOn)
        _providers.push_back(std::make_unique<AnalyticsProviderDtd>(config, *_sdks.Analytics));
    if (config.IsFirebaseGameEventsOn)
        _providers.push_back(
            std::make_unique<AnalyticsProviderFirebaseGame>(config, _firebase, AutoDataSender(_engine, _sdks)));
    if (config.IsDummyOn) {
        AnalyticsLog.Dummy("Dummy initialized");
        _providers.push_back(std::make_unique<AnalyticsProviderDummy>());
    }
}

void AnalyticsManagerBase::ForwardAttribution() {
    auto* game = Get<AnalyticsProviderFirebaseGame>(_providers);
    if (!game)
        return;
    // The captured pointer stays good because _providers owns the back end and this class removes
    // none. Growth of the vector moves the owning pointers, not the object.
    _adjust->EvAttributionChanged.Subscribe(*this, [game](const std::string& network, const std::string& campaign) {
        const std::string named = campaign.empty() ? "none" : campaign;
        AnalyticsLog.Info("adjust network: {}, campaign: {}", network, named);
        game->SetCustomProperty("adjust_network", network);
        game->SetCustomProperty("adjust_campaign", named);
    });
}

void AnalyticsManagerBase::SendDtoToProviders() {
    for (const auto& provider : _providers)
        provider->LogEvent(_dto);
    // Counts events, not deliveries: one event sent to three back ends adds 1.
    ++_createdEventsCount;
}

void AnalyticsManagerBase::SetCustomProperty(std::string_view name, const AnalyticsValue& value) {
    for (const auto& provider : _providers)
        provider->SetCustomProperty(name, value);
}

void AnalyticsManagerBase::LogWarning(std::string_view tag, std::string_view msg) {
    LogProblem(_dtoWarning, EventNameWarning(), tag, msg);
}

void AnalyticsManagerBase::LogError(std::string_view tag, std::string_view msg) {
    LogProblem(_dtoError, EventNameError(), tag, msg);
}

// Works on the caller's separate record, so a problem logged while a game event is half built in
// _dto leaves that event intact. The message goes out twice, whole and cut to 100 characters.
void AnalyticsManagerBase::LogProblem(AnalyticsEventDto& dto, std::string_view eventName, std::string_view tag,
                                      std::string_view msg) {
    constexpr int shortLength = 100;
    dto.StartNew(eventName);
    dto.AddParam("tag", std::string(tag));
    dto.AddParam("msg2", std::string(msg));
    dto.AddParam("msg2_short", std::string(FirstCharacters(msg, shortLength)));
    for (const auto& provider : _providers)
        provider->LogEvent(dto);
}

void AnalyticsManagerBase::LogOnBoarding(int step, bool isLast) {
    for (const auto& provider : _providers)
        provider->LogOnBoardStep(step, isLast);
}

void AnalyticsManagerBase::LogAdPaid(const AdInfoPaid& adInfo) {
    // Ads from the Max platform are kept from this service, but still reach the game back end and
    // the marketing hook.
    if (auto* dtd = Get<AnalyticsProviderDtd>(_providers); dtd && adInfo.Platform != AdInfoPaid::EPlatform::Max)
        dtd->LogAdImpression(adInfo);
    if (auto* game = Get<AnalyticsProviderFirebaseGame>(_providers))
        game->LogAdImpression(adInfo);
    // Set by Init only when the hook is switched on, so the null test also tells whether it is in
    // use.
    if (_firebaseMarketing)
        _firebaseMarketing->LogAdPaid(adInfo);
    ++_createdEventsCount;
}

void AnalyticsManagerBase::SendCustomFirebaseEvent(std::string_view eventName) {
    if (_firebaseMarketing)
        _firebaseMarketing->SendCustomEvent(eventName);
}

void AnalyticsManagerBase::SendBufferedEvents() {
    for (const auto& provider : _providers)
        provider->SendBufferedEvents();
    _createdEventsCount = 0;
}

std::optional<std::string> AnalyticsManagerBase::GetDtdUserId() const {
    const auto* dtd = Get<AnalyticsProviderDtd>(_providers);
    return dtd ? dtd->UserId() : std::nullopt;
}

std::optional<std::string> AnalyticsManagerBase::GetAdjustStatus() const {
    // A hook that was given but not switched on is never stored, and so yields none here.
    return _adjust ? _adjust->GetStatus() : std::nullopt;
}

} // namespace PelluxModules
