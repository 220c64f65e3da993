/*
 * Checks how TesterDetector decides whether this device belongs to a tester. It posts a hash of
 * the device id to the web service, and a definite answer is stored so that later detectors do not
 * ask again. A failed request leaves the status Unknown and open to another try. A forced
 * detection skips both the service and the store. The tests run a fresh detector per call and
 * compare its status, the stored number and the requests that the server saw.
 */
#include "modules/TesterDetection/TesterDetector.h"

#include "engine/Platform/Files.h"
#include "modules/Common/Utils/DeviceUtils.h"
#include "modules/ModulesFixture.h"
#include "support/WebServer.h"

#include <filesystem>

namespace PelluxModules {
namespace {

class Testers : public ModulesFixture {
protected:
    Testers() { Relaunch(Server.Host()); }

    // The detector is destroyed on return, while its progress reports may still be running, so
    // whatever onProgress refers to has to outlive the frames that follow.
    ETesterStatus Detect(bool isForced = false, float timeout = 10, ProgressCallback onProgress = {}) {
        TesterDetector detector(*Game);
        detector.BeginDetection(isForced, timeout);
        Finish(Game, detector.WaitDetectionEndAsync(onProgress));
        return detector.Status();
    }

    // 99 stands for nothing stored, as it differs from the stored values 1, 0 and -1.
    int Stored() { return Game->Prefs().GetInt(TesterDetector::PpIsTester, 99); }

    WebServer Server;
};

TEST_F(Testers, OnlyAnExactOneMakesATesterAndOnlyAnAnswerIsFinal) {
    Game->Prefs().SetString(DeviceUtils::PrefsDeviceIdKey, "abc");
    const struct {
        std::string Body;
        int HttpStatus;
        ETesterStatus Status;
        int Stored;
        std::size_t Requests;
    } cases[] = {
        {"1", 200, ETesterStatus::Tester, 1, 1},
        {"1\n", 200, ETesterStatus::User, 0, 1},
        {"1", 500, ETesterStatus::Unknown, -1, 2},
    };
    for (const auto& row : cases) {
        // Clears what the row before has stored; its final answer would otherwise keep this one
        // from asking.
        Game->Prefs().SetInt(TesterDetector::PpIsTester, -1);
        Server.Answer(row.Body, row.HttpStatus);
        const std::size_t before = Server.Requests().size();
        EXPECT_EQ(Detect(), row.Status);
        EXPECT_EQ(Detect(), row.Status);
        EXPECT_EQ(Stored(), row.Stored);
        EXPECT_EQ(Server.Requests().size() - before, row.Requests);
    }
    // The id itself is not sent: the body carries the SHA-256 of "abc" in capital hex digits.
    EXPECT_THAT(Server.Requests(), Each("POST /check_tester application/x-www-form-urlencoded hash256="
                                        "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"));

    Server.Stall();
    // The last row left -1 in the preferences, so this call does ask, and the time limit ends it.
    EXPECT_EQ(Detect(false, 0.05f), ETesterStatus::Unknown);
}

TEST_F(Testers, AForcedStatusIsNotStoredAndProgressEndsAfterTheDetectorIsGone) {
    std::vector<float> reports;
    EXPECT_EQ(Detect(true, 1, [&](float fraction) { reports.push_back(fraction); }), ETesterStatus::Tester);
    Game.Wait(2);
    // The status is known at once, which stops the fill early: it makes one more step of 0.1 and
    // closes with 1, both after the detector is gone.
    EXPECT_THAT(reports, ElementsAre(0, 0.1f, 1));
    EXPECT_EQ(Stored(), 99);
    EXPECT_THAT(Server.Requests(), IsEmpty());
}

TEST_F(Testers, ADeviceThatOnceHadNoIdStaysUnknown) {
    const std::string obstacle = Game.Dir.Path("data/advertising_id");
    // A folder where the id file belongs makes reading the id fail.
    Loom::CreateFolder(obstacle);
    EXPECT_EQ(Detect(), ETesterStatus::Unknown);
    std::filesystem::remove(obstacle);
    EXPECT_EQ(Detect(), ETesterStatus::Unknown);

    // The failure is remembered: with the folder gone, the second detection does not try to obtain
    // an id again. It still reports the missing id, hence one error of the first kind and two of
    // the second.
    EXPECT_THAT(Lines, Contains(StartsWith("error: Error with getting Advertising ID for Android: ")).Times(1));
    EXPECT_THAT(Lines, Contains("error: Device id is null").Times(2));
    EXPECT_EQ(Stored(), 99);
}

} // namespace
} // namespace PelluxModules
