/*
 * Checks that a backend made of plain files gives the same answers from a local folder and from a
 * web server, and that it fails cleanly on bad data, stalls and addresses outside its base.
 * Requests return at once; their answers go through the mailbox and arrive when the test's thread
 * calls deliver(), which await() repeats until one has come. The server, the transport and both
 * backends belong to the fixture, so each test starts with its own.
 */
#include <gmock/gmock.h>

#include "engine/assets/resource_directory.h"
#include "platform/desktop/backend_reachability.h"
#include "platform/desktop/curl_transport.h"
#include "platform/desktop/static_backend.h"
#include "platform/web_server.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Optional;
using Bytes = std::optional<std::string>;
using Ids = std::optional<std::vector<std::string>>;

class BackendTest : public testing::Test {
protected:
    BackendTest() {
        files.write("secret.json", "{}");
        files.write("base/Yard/index.json", R"(["a", 7, "b c", "d"])");
        files.write("base/Yard/b c.json", R"({"id": "b c"})");
        files.write("base/Yard/malformed.json", R"({"state": )");
        files.write("base/Yard/list.json", "[]");
        // Apart from its size of more than 2 MiB this is a valid object, so only the size can make
        // it fail.
        files.write("base/Yard/huge.json", "{" + std::string(2 << 20, ' ') + "}");
        files.write("base/Yard/stalled.json", "{" + std::string(1000, ' ') + "}");
        files.write("base/Broken/index.json", R"({"not": "a list"})");
    }

    /// Makes a request and waits for its answer, which must come on this thread and not from inside the call.
    template <class Answer, class Ask>
    Answer await(Ask ask) {
        std::optional<Answer> answer;
        // The thread's id is captured when the lambda is made, on the test's thread, so the check
        // inside compares it with the thread that delivers the answer.
        ask([&, thread = std::this_thread::get_id()](Answer given) {
            EXPECT_EQ(std::this_thread::get_id(), thread);
            answer = std::move(given);
        });
        EXPECT_FALSE(answer.has_value());
        EXPECT_TRUE(eventually([&] { return mailbox.deliver(), answer.has_value(); }));
        return answer.value();
    }
    Bytes load(Backend& backend, const std::string& type, const std::string& id) {
        return await<Bytes>([&](auto done) { backend.load(type, id, done); });
    }
    Ids query(Backend& backend, const std::string& type, int offset = 0, int limit = 50) {
        return await<Ids>([&](auto done) { backend.query(type, offset, limit, done); });
    }
    Bytes download(Backend& backend, const std::string& address) {
        return await<Bytes>([&](auto done) { backend.download(address, done); });
    }

    const std::string bundled = resourceDirectory() / "data/backend";
    TempFolder files;
    // Doubled braces come out of fmt as single ones. At one byte a second the stalled file of 1002
    // bytes would take over a quarter of an hour. One redirect leads to a file address, the other
    // to a file on the same server but outside the base.
    WebServer server{fmt::format(R"(root {0}; location /bundled/ {{ alias {1}/; }}
                                    location ~ stalled {{ limit_rate 1; }}
                                    location /to-file {{ return 302 file://{0}/secret.json; }}
                                    location /moved {{ return 302 /secret.json; }})",
                                 files.path().string(), bundled)};
    // Declared before the transport and the backends, which are given it by reference, and so
    // destroyed after them.
    Mailbox mailbox;
    CurlTransport transport{mailbox};
    StaticBackend web{server.address() + "/base/", transport, mailbox};
    StaticBackend folder{files / "base", transport, mailbox};
};

TEST_F(BackendTest, TheBundledFolderGivesTheSameFromAWebServer) {
    StaticBackend local(bundled, transport, mailbox);
    StaticBackend remote(server.address() + "/bundled", transport, mailbox);

    const Ids ids = query(local, "RailYardConfiguration");
    ASSERT_THAT(ids, Optional(testing::Not(testing::IsEmpty())));
    EXPECT_EQ(query(remote, "RailYardConfiguration"), ids);
    for (const std::string& id : *ids) {
        // Calling value() on the local answer makes a failure there end the test; two failed loads
        // would otherwise compare as equal.
        EXPECT_EQ(load(remote, "RailYardConfiguration", id),
                  load(local, "RailYardConfiguration", id).value());
    }
    EXPECT_EQ(load(remote, "Configuration", "qvl-config"),
              load(local, "Configuration", "qvl-config").value());
    EXPECT_TRUE(download(remote, "pictures/pexels-1.jpg") ==
                download(local, "pictures/pexels-1.jpg").value());
}

TEST_F(BackendTest, AQueryGivesTheIdsInItsWindow) {
    for (StaticBackend* backend : {&web, &folder}) {
        EXPECT_THAT(query(*backend, "Yard"), Optional(ElementsAre("a", "b c", "d")));
        // The offset counts places in the index as written, where the number 7 holds place 1
        // although it is no id. Place 2 is therefore "b c"; had the 7 been dropped first, it would
        // be "d".
        EXPECT_THAT(query(*backend, "Yard", 2, 1), Optional(ElementsAre("b c")));
        EXPECT_EQ(load(*backend, "Yard", "b c"), R"({"id": "b c"})");
    }
}

TEST_F(BackendTest, WhatIsMissingMalformedOrTooLargeFails) {
    for (StaticBackend* backend : {&web, &folder}) {
        for (const char* id : {"absent", "malformed", "list", "huge"}) {
            EXPECT_EQ(load(*backend, "Yard", id), std::nullopt) << id;
        }
        EXPECT_EQ(query(*backend, "Absent"), std::nullopt);
        EXPECT_EQ(query(*backend, "Broken"), std::nullopt);
        EXPECT_EQ(download(*backend, "absent.jpg"), std::nullopt);
    }
}

TEST_F(BackendTest, ARefusedConnectionFails) {
    server.stop();
    EXPECT_EQ(query(web, "Yard"), std::nullopt);
}

TEST_F(BackendTest, AStalledTransferEndsAsAFailedOne) {
    // Its own transport with a limit of 300 ms, so that the test need not wait for the fixture's
    // one to give up.
    CurlTransport impatient(mailbox, 300ms);
    StaticBackend backend(server.address() + "/base", impatient, mailbox);
    EXPECT_EQ(download(backend, "Yard/stalled.json"), std::nullopt);
}

TEST_F(BackendTest, AStalledTransferHoldsUpNoOther) {
    bool hasStallEnded = false;
    web.load("Yard", "stalled", [&](const Bytes&) { hasStallEnded = true; });
    // The answer comes while the earlier request is still stalled, so transfers run side by side
    // and not one after another.
    EXPECT_TRUE(load(web, "Yard", "b c"));
    EXPECT_FALSE(hasStallEnded);
}

TEST_F(BackendTest, RemoteDataCannotReachOutsideTheBase) {
    const std::string secret = files / "secret.json";
    for (StaticBackend* backend : {&web, &folder}) {
        // Ids are names and not parts of an address. If the # were passed on unescaped, "b
        // c.json#" would cut off the added ending and fetch the existing file "b c.json".
        for (const char* id : {"../../secret", "..%2F..%2Fsecret", "index.json?", "b c.json#"}) {
            EXPECT_EQ(load(*backend, "Yard", id), std::nullopt) << id;
        }
        for (const std::string& address :
             std::vector<std::string>{"../secret.json", "%2e%2e/secret.json", "Yard/../../secret.json",
                                      secret, "file://" + secret, server.address() + "/to-file", ""}) {
            EXPECT_EQ(download(*backend, address), std::nullopt) << address;
        }
        // A redirect as such is followed, and a full web address may lie outside the base, even
        // for the backend over a folder; only the step from the web to a file is refused above.
        EXPECT_EQ(download(*backend, server.address() + "/moved"), "{}");
    }
}

TEST_F(BackendTest, OnlyTheBackendGetsTheCredentialsAndCachesAreBypassedOnceCleared) {
    web.initialize({"game", "key", "1"});
    download(web, server.address() + "/secret.json");
    query(web, "Yard");
    web.clearCache();
    query(web, "Yard");
    server.stop();
    // Each line gives the path, the credential sent and the cache header. The first request goes
    // to the same server but outside the base, so it carries no credential, and only the query
    // after clearCache() asks for no-cache.
    EXPECT_EQ(server.log(),
              "/secret.json - -\n/base/Yard/index.json game -\n/base/Yard/index.json game no-cache\n");
}

TEST_F(BackendTest, TheNetworkIsReachableWhileTheHostAnswersAnything) {
    // The address has no file behind it: even an error answer from the host counts as reachable.
    BackendReachability reachability(server.address() + "/absent", transport, mailbox);
    int changes = 0;
    reachability.onChanged = [&] { ++changes; };
    const auto check = [&] { return await<bool>([&](auto done) { reachability.check(done); }); };
    EXPECT_TRUE(check());

    server.stop();
    reachability.update(BackendReachability::Clock::now());
    // Exactly one change by now means that the first check, which found the network reachable,
    // reported none. Only a switch between the two states calls onChanged, so coming back makes it
    // 2.
    EXPECT_TRUE(eventually([&] { return mailbox.deliver(), changes == 1; }));
    EXPECT_FALSE(reachability.isReachable());

    server.start();
    EXPECT_TRUE(check());
    EXPECT_TRUE(reachability.isReachable());
    EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace quorvel
