#include "modules/Analytics/AnalyticsAdjustBase.h"
#include "modules/Analytics/AnalyticsManagerBase.h"
#include "modules/Analytics/Firebase/AnalyticsFirebaseMarketingBase.h"
#include "modules/ModulesFixture.h"
#include "modules/Sdks/JournalSdks.h"

#include <sstream>

namespace PelluxModules {
namespace {

struct GameAnalytics : AnalyticsManagerBase {
    using AnalyticsManagerBase::_dto;
    using AnalyticsManagerBase::AnalyticsManagerBase;

    // Follows the order that the record needs: StartNew drops the former event's parameters, the
    // new ones are added, and only then is the record sent.
    void Send(std::string_view name, std::initializer_list<AnalyticsEventDto::Param> params = {}) {
        _dto.StartNew(name);
        for (const auto& param : params)
            _dto.AddParam(param.Name, param.Value);
        SendDtoToProviders();
    }

    std::string EventNameWarning() const override { return "warning"; }
    std::string EventNameError() const override { return "error"; }
};

struct Marketing : AnalyticsFirebaseMarketingBase {
    using AnalyticsFirebaseMarketingBase::AnalyticsFirebaseMarketingBase;

    std::string EventAdPaidFirst() const override { return "first"; }
    std::string EventAdPaid() const override { return "paid"; }
    std::string EventAdImpressionCount() const override { return "seen"; }
};

struct Attribution : AnalyticsAdjustBase {
    std::string EventTokenAdPaidFirst() const override { return {}; }
    std::string EventTokenAdPaid() const override { return {}; }
};

// The two times are equal, as for a package that has not been updated since it was installed.
struct FreshPackage : IPackageInfo {
    double InstalledAt() const override { return 1; }
    double UpdatedAt() const override { return 1; }
};

struct UnavailableEvents : IEventsSdk {
    void CheckDependencies(std::function<void(EDependencyStatus)> receive) override {
        // Answers inside the call and not on a later step, so the manager must cope with a result
        // that arrives while it is still asking.
        receive(EDependencyStatus::Unavailable);
    }
    void EnableCollection() override { ADD_FAILURE(); }
    void SetProperty(std::string_view, std::string_view) override { ADD_FAILURE(); }
    void SendEvent(std::string_view, std::span<const SdkParam>) override { ADD_FAILURE(); }
};

class Analytics : public ModulesFixture {
protected:
    void Start(const AnalyticsManagerConfig& config) {
        // Destroys the former manager before building the new one, as at the end of a launch.
        Manager.emplace(*Game, Services);
        Manager->Init(config);
    }

    /// What a journal has gained since the last look, without the times.
    std::vector<std::string> Calls(const std::string& journal) {
        const std::string text = Game.Dir.Read("data/journals/" + journal + ".txt");
        // The exchange stores the new length and returns the old one, so the next call for this
        // journal begins where this one ended. Lengths are kept per journal and start at 0.
        std::istringstream unseen(text.substr(std::exchange(_seenBytes[journal], text.size())));
        std::vector<std::string> calls;
        for (std::string line; std::getline(unseen, line);)
            calls.push_back(line.substr(line.find(' ') + 1));
        return calls;
    }

    // Declared before the manager so that it is destroyed after it.
    Sdks Services = MakeJournalSdks(*Game);
    std::optional<GameAnalytics> Manager;
    AdInfoPaid Ad{"unit", "net", "place", 0.25, AdInfoPaid::EPlatform::Max, EAdFormat::Rewarded};

private:
    std::map<std::string, std::size_t> _seenBytes;
};

TEST_F(Analytics, EventsReachEveryBackEndBehindThePersistentParameters) {
    Start({.IsTester = true, .IsDummyOn = true, .IsDtdOn = true, .DtdLogLevel = ELogLevel::Verbose, .DtdAppKey = "k"});
    EXPECT_THAT(Calls("analytics"),
                ElementsAre("start key=k log=Debug tracking=true", "tester", "log level Debug", StartsWith("user id")));
    ListenAt(ELogLevel::Verbose);

    Manager->_dto.AddParam("ver", "1.2");
    // From here on "ver" goes in front of the parameters of each event, even of one that has none
    // of its own.
    Manager->_dto.MakeCurrParamsPersistent();
    Manager->Send("lvl", {{"n", 3}, {"secs", 0.5f}, {"won", true}});
    Manager->Send("bare");
    Manager->SetCustomProperty("lost", true);

    EXPECT_THAT(Calls("analytics"),
                ElementsAre("event lvl ver=1.2 n=3 secs=0.5 won=true", "event bare ver=1.2", "property lost=true"));
    // Each call is logged by both back ends in turn. The dummy one writes booleans as True, while
    // the journal has true.
    EXPECT_THAT(Lines, ElementsAre("verbose: [DTD] Send event: lvl",
                                   "dummy: [Dummy] Event lvl\nver: 1.2\nn: 3\nsecs: 0.5\nwon: True",
                                   "verbose: [DTD] Send event: bare", "dummy: [Dummy] Event bare\nver: 1.2",
                                   "verbose: [DTD] Set prop: lost, True", "dummy: [Dummy] Prop lost:True"));
    // The property doesn't count, only the two events do, and sending the buffer sets the count
    // back to 0.
    EXPECT_EQ(Manager->CreatedEventsCount(), 2);
    Manager->SendBufferedEvents();
    EXPECT_EQ(Manager->CreatedEventsCount(), 0);
}

TEST_F(Analytics, TheRecordGrowsWithoutLosingValuesAndItsHashIgnoresStaleOnes) {
    AnalyticsEventDto dto;
    dto.StartNew("a");
    const int bareHash = dto.GetHash();
    // The same name 70 times: repeated names are neither merged nor overwritten, and the earlier
    // values must survive while the record grows.
    for (int i = 0; i < 70; ++i)
        dto.AddParam("n", i);
    for (int i = 0; i < 70; ++i)
        EXPECT_EQ(dto.Params()[i].Value, AnalyticsValue(i));
    EXPECT_NE(dto.GetHash(), bareHash);
    // StartNew leaves no parameters in force, so the hash must equal that of the bare event
    // whatever the record held before.
    dto.StartNew("a");
    EXPECT_EQ(dto.GetHash(), bareHash);
}

TEST_F(Analytics, TheUserIdArrivesLaterAndOnlyToAManagerThatStillExists) {
    Start({.IsDtdOn = true});
    // The first manager is gone before its user id arrives. The step below delivers the answers,
    // and the late one must not reach a destroyed object.
    Start({.IsDtdOn = true});
    EXPECT_EQ(Manager->GetDtdUserId(), std::nullopt);
    Game.Step();
    EXPECT_THAT(Manager->GetDtdUserId(), Optional(SizeIs(36)));
    Start({});
    EXPECT_EQ(Manager->GetDtdUserId(), std::nullopt);
}

TEST_F(Analytics, AShortMessageIsCutAtAHundredWholeCharacters) {
    Start({.IsDtdOn = true});
    Calls("analytics");
    // One byte for the a and two for each ж make 100 characters in 199 bytes. A cut at 100 bytes
    // would keep too little and also split a letter, since the leading a shifts the pairs by one.
    std::string hundred = "a";
    for (int i = 0; i < 99; ++i)
        hundred += "ж";
    Manager->LogError("t", hundred + "жж");
    Manager->LogWarning("t", "brief");
    // The full message still goes out in msg2, and only msg2_short is limited to 100 characters. A
    // shorter message appears the same in both.
    EXPECT_THAT(Calls("analytics"), ElementsAre("event error tag=t msg2=" + hundred + "жж msg2_short=" + hundred,
                                                "event warning tag=t msg2=brief msg2_short=brief"));
    EXPECT_EQ(Manager->CreatedEventsCount(), 0);
}

TEST_F(Analytics, TutorialStepsAndAdsGoInTheServicesOwnTerms) {
    Start({.IsDtdOn = true});
    Calls("analytics");
    // Step 0 goes out as -1 and step 5 as itself, but as -2 when the flag is true.
    Manager->LogOnBoarding(0, true);
    Manager->LogOnBoarding(5, false);
    Manager->LogOnBoarding(5, true);
    Manager->LogAdPaid(Ad);
    // The second payment differs only in its platform and leaves no line, so the journal has a
    // single ad.
    Ad.Platform = AdInfoPaid::EPlatform::PlayOn;
    Manager->LogAdPaid(Ad);
    EXPECT_THAT(Calls("analytics"), ElementsAre("tutorial -1", "tutorial 5", "tutorial -2",
                                                "ad network=net revenue=0.25 placement=place id=unit"));
}

TEST_F(Analytics, TheEventsServiceGetsWhatWaitedForItEventsFirst) {
    const auto attribution = std::make_shared<Attribution>();
    Start({.IsAdjustOn = true,
           .IsFirebaseMarketingOn = true,
           .IsFirebaseGameEventsOn = true,
           .FirebaseMarketing = std::make_shared<Marketing>(Game->Prefs()),
           .Adjust = attribution});
    // Two users of the events service are switched on, but its dependencies are checked only once.
    EXPECT_THAT(Calls("events"), Contains("check").Times(1));

    Manager->SetCustomProperty("rank", 1);
    Manager->Send("early", {{"won", false}});
    Manager->SendCustomFirebaseEvent("promo");
    Manager->SetCustomProperty("rank", 2);
    // Nothing may be sent before the service has answered. The calls above wait in the meantime
    // and go out after the step.
    EXPECT_THAT(Calls("events"), IsEmpty());
    Game.Step();
    Manager->LogOnBoarding(4, true);
    attribution->EvAttributionChanged.Raise("organic", "");
    // The waiting property follows the event although it was first set before it, and only its
    // last value, 2, is sent. The tutorial step keeps its own number here, unlike in the other
    // service.
    EXPECT_THAT(Calls("events"), ElementsAre("collection on", "event early won=false", "property rank=2", "event promo",
                                             "event on_board step=4", "property adjust_network=organic",
                                             "property adjust_campaign=none"));
}

TEST_F(Analytics, PaidAdsReportTheirMilestonesAcrossLaunchesButNotForTesters) {
    // Each call is one launch with a new manager. The number of ads paid so far is kept in the
    // preferences, so it carries on from launch to launch.
    const auto launchAndPay = [&](int ads, bool isTester) {
        Start({.IsTester = isTester,
               .IsFirebaseMarketingOn = true,
               .FirebaseMarketing = std::make_shared<Marketing>(Game->Prefs()),
               .IsFirebaseSendDuplicates = true});
        for (int i = 0; i < ads; ++i)
            Manager->LogAdPaid(Ad);
        // Lets the service answer, so that the events that were waiting reach the journal before
        // it is read.
        Game.Step();
        return Calls("events");
    };
    const std::string params = " ad_platform=AppLovin ad_source=net ad_unit_name=unit ad_format=Rewarded "
                               "placement=place value=0.25 currency=USD";
    EXPECT_THAT(launchAndPay(1, false),
                ElementsAre("check", "collection on", "event paid" + params, "event paid_1" + params, "event first"));
    // The totals after the launches are 1, 10, 19 and 20. Only 10 and 20 are milestones, so the
    // third launch reports none.
    EXPECT_EQ(launchAndPay(9, false).back(), "event seen_count10");
    EXPECT_THAT(launchAndPay(9, false), Not(Contains(HasSubstr("seen"))));
    EXPECT_EQ(launchAndPay(1, false).back(), "event seen_count20");
    // For a tester the service isn't even asked about its dependencies: there is no "check" line
    // either.
    EXPECT_THAT(launchAndPay(1, true), IsEmpty());
}

TEST_F(Analytics, AnUnavailableEventsServiceIsOneErrorAndGetsNothing) {
    // Replaced before Start, because the manager is built from Services there.
    Services.Events = std::make_shared<UnavailableEvents>();
    ListenAt(ELogLevel::Error);
    Start({.IsFirebaseMarketingOn = true, .FirebaseMarketing = std::make_shared<Marketing>(Game->Prefs())});
    Manager->LogAdPaid(Ad);
    // The payment after the failure must neither reach the service nor add a second error.
    EXPECT_THAT(Lines, ElementsAre(EndsWith("Could not resolve all Firebase dependencies: Unavailable")));
}

TEST_F(Analytics, InstallAndVersionPropertiesAreSetOncePerInstallAndVersion) {
    const auto launch = [&](const char* version) {
        Game.Setup.AppVersion = version;
        // Restarts the engine on the same data, so what was stored by one launch is there for the
        // next. The services are then made anew for the restarted game.
        Game.Restart();
        Services = MakeJournalSdks(*Game);
        Services.Package = std::make_shared<FreshPackage>();
        Start({.IsFirebaseGameEventsOn = true});
        return Calls("events");
    };
    const std::string now = "=2023-11-14T22:13:20Z";
    // The check comes last: these properties are sent without waiting for the service's answer. No
    // step follows, so there is no "collection on" either.
    EXPECT_THAT(launch("1"), ElementsAre("property first_install_date" + now, "property last_install_date" + now,
                                         "property first_game_version=1", "property current_game_version=1",
                                         "property last_update_date" + now, "check"));
    EXPECT_THAT(launch("1"), ElementsAre("check"));
    // A new version changes only the current version and the update date. The first version and
    // the install dates stay as they were.
    EXPECT_THAT(launch("2"),
                ElementsAre("property current_game_version=2", "property last_update_date" + now, "check"));
}

TEST(CrashReports, AnUncaughtExceptionIsJournalledAsFatal) {
    TestEngine game;
    const Sdks services = MakeJournalSdks(*game);
    services.CrashReports->SetReportUncaughtExceptionsAsFatal(true);
    game->Log().Error("mere error");
    // Guard takes the exception in and the test goes on, so the crash journal is the place where
    // it shows. The plain error above must not get there.
    game->Log().Guard([] { throw Core::Exception("boom"); });
    EXPECT_THAT(game.Dir.Read("data/journals/crashes.txt"), AllOf(HasSubstr(" fatal boom "), Not(HasSubstr("mere"))));
}

} // namespace
} // namespace PelluxModules
