// SPDX-License-Identifier: MIT
// Each way a request to the service fails is told in its own words, naming the address.
#include <gtest/gtest.h>

#include "LoopbackService.h"
#include "StallingServer.h"
#include "platform/CurlTransfer.h"
#include "platform/FetchUrlText.h"
#include "platform/Log.h"
#include "platform/ServiceEndpoints.h"
#include "projections/ProjectionDownload.h"
#include "session/ProjectionConversation.h"
#include "session/UpdateAtStartup.h"
#include "update/ServiceFetch.h"
#include "update/UpdateCheck.h"

namespace quorvane {
namespace {

using test::LoopbackService;
using test::StallingServer;
using test::TestProgram;
using test::trustedCertificate;

// The one message a failed request returned.
std::string shownText(const std::optional<Message>& failure) {
    if (!failure) {
        ADD_FAILURE() << "no message";
        return {};
    }
    EXPECT_EQ(failure->title, "Internet Connection Error");
    return failure->text;
}

// The one message a failed request shows; "" after none or several.
std::string shownText(const TestProgram& program) {
    if (program.dialogs.messages.size() != 1) {
        ADD_FAILURE() << program.dialogs.messages.size() << " messages";
        return {};
    }
    EXPECT_EQ(program.dialogs.messages[0].title, "Internet Connection Error");
    return program.dialogs.messages[0].text;
}

FetchedAnswer fetched(TestProgram& program, UrlTransfer& transfer, const std::string& url) {
    return fetchUrlAnswer(transfer, Log(program.state.logFilePath), url);
}

TEST(TransferFailures, ACertificateOfAnotherHostSaysSo) {
    TestProgram program;
    LoopbackService service("coach", "s3cret", "1303", test::otherHostCertificate());
    ASSERT_TRUE(service.started());
    // The certificate is trusted; only its host name is wrong.
    CurlTransfer transfer(test::otherHostCertificate().certFile);
    const FetchedAnswer answer =
        fetched(program, transfer, serviceUrl(service.host(), kVersionPath));
    EXPECT_EQ(answer.answer.failure, TransferFailure::CertificateHost);
    EXPECT_EQ(shownText(answer.failure),
              "The certificate of https://" + service.host() +
                  " belongs to another host, so the connection was not "
                  "trusted and nothing was sent. Please check the address.");
}

TEST(TransferFailures, AnUntrustedCertificateSaysSo) {
    TestProgram program;
    LoopbackService service("coach", "s3cret", "1303", test::untrustedCertificate());
    ASSERT_TRUE(service.started());
    CurlTransfer transfer(trustedCertificate().certFile);
    const FetchedAnswer answer =
        fetched(program, transfer, serviceUrl(service.host(), kVersionPath));
    EXPECT_EQ(answer.answer.failure, TransferFailure::CertificateUntrusted);
    EXPECT_EQ(shownText(answer.failure),
              "The certificate of https://" + service.host() +
                  " is not signed by an authority this computer trusts (or has expired), so the "
                  "connection was not trusted and nothing was sent.");
}

TEST(TransferFailures, APlainHttpAddressSaysSoAndSendsNothing) {
    TestProgram program;
    test::ClosingServer server(1, 2);
    CurlTransfer transfer(trustedCertificate().certFile);
    const FetchedAnswer answer =
        fetched(program, transfer, "http://" + server.host() + "/draft/nba/version.asp");
    EXPECT_EQ(answer.answer.failure, TransferFailure::NotHttps);
    EXPECT_EQ(shownText(answer.failure),
              "http://" + server.host() +
                  " is not an https:// address. The program connects only "
                  "over HTTPS, so nothing was sent.");
}

TEST(TransferFailures, ATimeOutSaysSoWhetherNothingOrPartOfTheAnswerCame) {
    const std::string timedOut =
        " did not answer in time. The service may be busy or unreachable from this network; "
        "please try again in a moment.";
    for (const StallingServer::Stall stall :
         {StallingServer::Stall::Silent, StallingServer::Stall::AfterHead}) {
        TestProgram program;
        StallingServer server(stall);
        CurlTransfer transfer(trustedCertificate().certFile, 1);
        const FetchedAnswer answer =
            fetched(program, transfer, serviceUrl(server.host(), kVersionPath));
        EXPECT_EQ(answer.answer.failure, TransferFailure::TimedOut);
        // The "200 OK" of an answer cut short is no answer: it would read as success.
        EXPECT_EQ(answer.answer.status, 0);
        EXPECT_EQ(answer.answer.body, "");
        EXPECT_EQ(shownText(answer.failure), "https://" + server.host() + timedOut);
    }
}

TEST(TransferFailures, NoConnectionKeepsTheConnectionMessage) {
    TestProgram program;
    program.state.supportAddress = "commissioner@example.org";
    test::ClosingServer server(1, 2);
    CurlTransfer transfer(trustedCertificate().certFile);
    const FetchedAnswer answer =
        fetchUrlAnswer(transfer, Log(program.state.logFilePath),
                       serviceUrl(server.host(), kVersionPath), program.state.supportAddress);
    EXPECT_EQ(answer.answer.failure, TransferFailure::NoConnection);
    EXPECT_EQ(shownText(answer.failure), notConnectedText("commissioner@example.org"));
}

TEST(TransferFailures, TheSignInAndTheUpdateCheckSayWhatHappenedWithoutThePassword) {
    TestProgram program;
    LoopbackService service("coach", "s3cret", "1303", test::untrustedCertificate());
    ASSERT_TRUE(service.started());
    program.state.serviceHost = service.host();
    CurlTransfer transfer(trustedCertificate().certFile);
    EXPECT_FALSE(downloadProjections(program.state, program.dialogs, transfer, "coach", "s3cret")
                     .has_value());
    const std::string signIn = shownText(program);
    EXPECT_EQ(signIn.rfind("The certificate of https://" + service.host() + " is not signed", 0),
              0u)
        << signIn;
    EXPECT_EQ(signIn.find("s3cret"), std::string::npos);

    TestProgram checking;
    StallingServer stalled(StallingServer::Stall::AfterHead);
    checking.state.serviceHost = stalled.host();
    CurlTransfer impatient(trustedCertificate().certFile, 1);
    const UpdateCheck check = checkForUpdate(updateCheckRequest(checking.state),
                                             Log(checking.state.logFilePath), impatient);
    EXPECT_EQ(check.action, UpdateAction::Nothing);
    EXPECT_EQ(
        shownText(check.failure).rfind("https://" + stalled.host() + " did not answer in time", 0),
        0u);
}

TEST(TransferFailures, TheAddressNeverCarriesAPathQueryOrPassword) {
    EXPECT_EQ(addressOf("https://127.0.0.1:8443/draft/nfl/user.asp?u=coach&p=hunter2"),
              "https://127.0.0.1:8443");
    EXPECT_EQ(addressOf("https://coach:hunter2@stats.example.org?p=hunter2"),
              "https://stats.example.org");
    EXPECT_EQ(addressOf("http://[::1]:80#x"), "http://[::1]:80");
    TransferAnswer tooLarge;
    tooLarge.failure = TransferFailure::TooLarge;
    tooLarge.address = "https://coach:hunter2@h/x";
    EXPECT_EQ(notConnectedText(tooLarge, ""),
              "The answer of https://h was larger than any the program expects, so it was not "
              "read.");
    // Causes the user can only meet by checking his connection keep the connection message.
    for (const TransferFailure failure : {TransferFailure::NoConnection, TransferFailure::Other}) {
        tooLarge.failure = failure;
        EXPECT_EQ(notConnectedText(tooLarge, "help@example.org"),
                  notConnectedText("help@example.org"));
    }
}

}  // namespace
}  // namespace quorvane
