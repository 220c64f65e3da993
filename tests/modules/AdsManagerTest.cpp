/*
 * Tests how the ad formats start, finish and get in each other's way, using dummy ads whose
 * loading takes a set time. The fixture notes each start and end with the game time, so a single
 * list shows both the order and the moment. Init comes before the formats are used, and a test
 * picks there which of them are on.
 */
#include "modules/Ads/AdsManager.h"

#include "modules/ModulesFixture.h"

namespace PelluxModules {
namespace {

class Ads : public ModulesFixture {
protected:
    Ads() {
        Manager.EvAdBeforeStart.Subscribe([this](EAdFormat format) { Note("start", format); });
        Manager.EvAdFinished.Subscribe([this](EAdFormat format, const std::string&) { Note("end", format); });
    }

    void InitAllFormats() { Manager.Init({2, true, false, true, true, true}); }

    void Note(std::string_view what, EAdFormat format) {
        Events.push_back(fmt::format("{:.1f} {} {}", Game->Time().Now(), what, Core::EnumName(format)));
    }

    AdsManager Manager{*Game};
    std::vector<std::string> Events;
};

TEST_F(Ads, ARewardedAdCanBeStoppedOnlyWhileItLoads) {
    InitAllFormats();
    // Stopped after one second, this ad never gets on screen and leaves no event. The next one
    // loads from 1.0 to 3.0 and plays until 3.5, so at 3.2 it is too late to stop it.
    EXPECT_TRUE(Manager.TryStartRewarded());
    EXPECT_FALSE(Manager.TryStartRewarded());
    Game.Wait(1);
    EXPECT_TRUE(Manager.TryStopRewarded());

    EXPECT_TRUE(Manager.TryStartRewarded());
    Game.Wait(2.2);
    EXPECT_FALSE(Manager.TryStopRewarded());
    EXPECT_FALSE(Manager.IsRewardedResultReady());
    Game.Wait(5);
    EXPECT_THAT(Events, ElementsAre("3.0 start Rewarded", "3.5 end Rewarded"));
    EXPECT_TRUE(Manager.IsRewardedSucceed());

    Manager.ResetRewardedResult();
    EXPECT_FALSE(Manager.IsRewardedResultReady() || Manager.IsRewardedSucceed());
}

TEST_F(Ads, ARewardedAdThatIsStartedAgainAfterAResetPlaysOnce) {
    InitAllFormats();
    Manager.TryStartRewarded();
    Game.Wait(1);
    Manager.ResetRewardedResult();
    Manager.TryStartRewarded();
    Game.Wait(5);
    // The second start joins the load already under way: the ad appears 2 seconds after the first
    // start, not at 3.0, and only once.
    EXPECT_THAT(Events, ElementsAre("2.0 start Rewarded", "2.5 end Rewarded"));
}

TEST_F(Ads, AnInterstitialKeepsOtherAdsOffTheScreenAndAnyAdEndsAnAudioOne) {
    InitAllFormats();
    EXPECT_TRUE(Manager.TryPlayAudioAd());
    EXPECT_TRUE(Manager.TryStartShowInterstitial());
    EXPECT_FALSE(Manager.TryStartRewarded() || Manager.TryStartShowInterstitial() ||
                 Manager.TryShowLoadedInterstitial() || Manager.TryPlayAudioAd() || Manager.IsAudioAdReady());
    Game.Wait(3);
    EXPECT_THAT(Events, ElementsAre("0.0 start Interstitial", "2.0 end Interstitial"));
    EXPECT_TRUE(Manager.IsAudioAdReady());
    EXPECT_FALSE(Manager.IsRewardedResultReady());

    Manager.ShowOfferWall();
    // Counted over the whole test: the interstitial cancels the first audio ad and the offer wall
    // accounts for the second line.
    EXPECT_THAT(Lines, Contains("dummy: [Dummy] Audio ad canceled").Times(2));
}

TEST_F(Ads, AFormatThatIsOffOrHasNoProductionProviderThrows) {
    const auto says = [](const char* message) { return ThrowsMessage<Core::Exception>(StrEq(message)); };
    Manager.Init({.DummyProcessTimeSec = 1, .IsInterstitial = true});
    EXPECT_THAT([&] { Manager.TryStartRewarded(); }, says("Rewarded ads are disabled"));
    EXPECT_THAT([&] { Manager.PopOfferWallReward(); }, says("OfferWall ads are disabled"));

    Manager.TryShowLoadedInterstitial();
    // Rewarded ads are off here too, but with an interstitial on the screen the answer is a plain
    // false. The audio call throws even so.
    EXPECT_FALSE(Manager.TryStartRewarded());
    EXPECT_THAT([&] { Manager.TryPlayAudioAd(); }, says("Audio ads are disabled"));

    const AdsManagerConfig production{.IsProduction = true, .IsAudioAd = true};
    // The missing provider is reported by Init itself, before an ad is requested.
    EXPECT_THAT([&] { AdsManager(*Game).Init(production); },
                says("Production Audio ads enabled when there is no appropriate provider"));
}

} // namespace
} // namespace PelluxModules
