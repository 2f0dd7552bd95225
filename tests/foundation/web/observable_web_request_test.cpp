/*
 * Sends real requests to a small local server and checks what the streams deliver and what the
 * server received. Each test sets the answer with Serve, builds a stream, and runs the engine
 * through Finish or FailureOf until the stream ends. Nothing is sent before a stream is subscribed
 * to, so streams can be prepared in advance. The server's handler shares the answer and the list
 * of requests with the test, both under one mutex.
 */
#include "foundation/web/observable_web_request.h"

#include <fstream>
#include <mutex>

#include "engine/web/web_client.h"
#include "support/engine_test.h"
#include "support/fake_web_server.h"
#include "support/record.h"
#include "support/screenshot.h"

namespace vantry::Fluxtide::ObservableWebRequest {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

// Holds a single answer for all addresses, so a Serve call also changes what streams built earlier
// will get once they are subscribed to.
class ObservableWebRequestTest : public EngineTest {
protected:
    template <class T>
    TestObserver<T> Finish(const Observable<T>& stream) {
        const auto record = Record(stream);
        // Runs the engine until the stream completes or fails. If neither happens in time, the
        // check fails here and the record is returned as it stands.
        EXPECT_TRUE(RunUntil([&] {
            Service<WebClient>().WaitForNewRequests();
            return record.OnCompletedCount() + record.OnErrorCount() > 0;
        }));
        return record;
    }

    template <class Error, class T>
    std::optional<Error> FailureOf(const Observable<T>& stream) {
        try {
            // Rethrowing is how the stored exception gets its type back. One of another type is
            // not caught here and leaves the helper, and a stream without an error gives nullopt.
            if (const auto error = Finish(stream).OnErrorLastValue()) std::rethrow_exception(error);
        } catch (const Error& error) {
            return error;
        }
        return std::nullopt;
    }

    /// Sets the answer to every request, and gives the address.
    std::string Serve(std::string body, int status = 200) {
        const std::scoped_lock lock(mutex_);
        answer_ = {.status = status, .body = std::move(body)};
        return server_.Url() + "/file";
    }

    std::vector<WebRequest> Received() {
        // Returns a copy, so the caller can read it after the lock is released.
        const std::scoped_lock lock(mutex_);
        return received_;
    }

private:
    std::mutex mutex_;
    WebResponse answer_;
    std::vector<WebRequest> received_;
    // Declared last, so the mutex, the answer and the list exist before the handler can run and
    // are destroyed after the server.
    FakeWebServer server_{[this](const WebRequest& request) {
        const std::scoped_lock lock(mutex_);
        received_.push_back(request);
        return answer_;
    }};
};

TEST_F(ObservableWebRequestTest, SendsOnceWithItsHeadersAndReportsProgress) {
    float progress = -1;
    const auto stream = GetText(Serve("hello"), {{{"X-Note", "kept"}}, [&](float fraction) { progress = fraction; }});
    EXPECT_EQ(Finish(stream).OnNextLastValue(), "hello");
    EXPECT_EQ(progress, 1);
    // The same stream is subscribed to a second time, which fails instead of sending again.
    EXPECT_TRUE(FailureOf<InvalidOperationError>(stream));
    // A line break inside a header value would start a header of its own. The request fails before
    // it is sent, so the server has still seen just one.
    EXPECT_TRUE(FailureOf<WebRequestErrorException>(GetText(Serve(""), {{{"X-Note", "a\r\nX-Evil: b"}}})));
    ASSERT_EQ(Received().size(), 1u);
    EXPECT_EQ(Received()[0].headers.at("X-Note"), "kept");
}

TEST_F(ObservableWebRequestTest, FailuresCarryWhatTheServerSaid) {
    const auto missing = FailureOf<WebRequestErrorException>(GetData(Serve("no such file", 404))).value();
    EXPECT_EQ(missing.StatusCode(), 404);
    // The message is the raw error, a space, and the body the server sent.
    EXPECT_EQ(missing.what(), missing.RawErrorMessage() + " no such file");
    // For a bundle the body is not offered as text, even when the server sent one.
    EXPECT_EQ(FailureOf<WebRequestErrorException>(GetContentBundle(Serve("no", 404), 0)).value().Text(), "");

    const auto unreachable = FailureOf<WebRequestErrorException>(Head(RefusingUrl())).value();
    // With no answer at all there is no body to add, so the message is the raw error alone.
    EXPECT_FALSE(unreachable.HasResponse());
    EXPECT_EQ(unreachable.what(), unreachable.RawErrorMessage());
}

TEST_F(ObservableWebRequestTest, ACancelledRequestIsHeardOfNoMore) {
    const SilentWebServer silent;
    const TestObserver<std::string> record;
    int reports = 0;
    const Subscription subscription = GetText(silent.Url(), {.progress = [&](float) { ++reports; }}).Subscribe(record);
    RunFrames(2);
    subscription.Dispose();
    // Waits one second longer than the default timeout, so that a timeout error would have had
    // time to show up. The progress count must not move in that time either.
    RunFor(WebRequest().timeout + 1);
    EXPECT_EQ(reports, 3);
    EXPECT_EQ(record.OnNextCount() + record.OnErrorCount() + record.OnCompletedCount(), 0);
}

TEST_F(ObservableWebRequestTest, EachBodyGoesWithItsMethod) {
    const std::string url = Serve("");
    // The & in the form value has to be escaped as %26, or it would start a new field. The text
    // with a zero byte needs the s suffix, since a plain literal would end there.
    const std::tuple<Observable<UnitValue>, std::string, std::string> cases[] = {
        {Post(url, std::map<std::string, std::string>{{"a", "1&"}, {"b", "2"}}), "POST", "a=1%26&b=2"},
        {Post(url, "plain"s), "POST", "plain"},
        {Post(url, std::vector<MultipartSection>{{"note", "section text"}}, Bytes{std::byte{'X'}}), "POST",
         "section text"},
        {Put(url, Bytes{std::byte{0}, std::byte{1}}), "PUT", "\0\1"s},
        {Delete(url), "DELETE", ""},
    };
    for (const auto& [stream, method, body] : cases) {
        // Each request goes out here, one at a time, which is why the last one received belongs to
        // this case.
        ASSERT_EQ(Finish(stream).OnNextCount(), 1);
        EXPECT_EQ(Received().back().method, method);
        // Looks for a part because a multipart body also holds its separators. An empty text is
        // found in anything, so for DELETE just the method is tested.
        EXPECT_THAT(Received().back().body, HasSubstr(body));
    }
}

TEST_F(ObservableWebRequestTest, PicturesAndSoundsAreDecodedOrRefused) {
    const TempFolder folder;
    // The picture comes from the engine itself, so its size must equal the screen size.
    SaveScreenshot(folder.Path() / "shot.png");
    std::ifstream file(folder.Path() / "shot.png", std::ios::binary);
    const std::string png(std::istreambuf_iterator<char>(file), {});
    EXPECT_EQ(Finish(GetTexture(Serve(png))).OnNextLastValue().Size(), Environment().screenSize);
    // Half a PNG still starts correctly, so this reaches the decoder and not just a check of the
    // first bytes.
    EXPECT_TRUE(FailureOf<AssetError>(GetTexture(Serve(png.substr(0, png.size() / 2)))));

    // Two 16-bit mono samples at 44,100 a second.
    const auto wav =
        "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xac\0\0\x88\x58\1\0\2\0\x10\0data\4\0\0\0\0\x40\0\xc0"s;
    // The two samples come out as four values, each of them twice. The tolerance of 2 leaves room
    // for rounding in the conversion.
    const AudioClip clip = Finish(GetAudioClip(Serve(wav), AudioType::Wav)).OnNextLastValue();
    ASSERT_TRUE(clip.recording);
    EXPECT_THAT(*clip.recording,
                testing::Pointwise(testing::FloatNear(2), std::vector<float>{16384, 16384, -16384, -16384}));
    EXPECT_TRUE(FailureOf<AssetError>(GetAudioClip(Serve("noise"), AudioType::Wav)));
}

TEST_F(ObservableWebRequestTest, ABundleIsCheckedAndItsEditionIsFetchedOnce) {
    const TempFolder data;
    Environment environment;
    environment.dataDir = data.Path();
    // A data folder of its own makes sure that no bundle is kept from an earlier run.
    Restart(environment);
    const std::string url = Serve("crate: {name: box}");
    // Belongs to exactly the text served above, so changing that text calls for a new value.
    constexpr std::uint32_t kCrc = 0x583d7239;

    EXPECT_TRUE(FailureOf<AssetError>(GetContentBundle(url, 1, kCrc + 1)));
    // Each version is fetched the first time and read from the data folder the second time.
    for (const std::uint32_t version : {1, 1, 2, 2}) {
        EXPECT_EQ(Finish(GetContentBundle(url, version, kCrc)).OnNextLastValue().Document("crate")["name"].Text(),
                  "box");
    }
    // One refused bundle and one fetch for each of two versions. The refused one was not kept, or
    // version 1 would not have been fetched again.
    EXPECT_EQ(Received().size(), 3u);
    // Moves the engine off the temporary folder before that is deleted at the end of the test.
    Restart();
}

}  // namespace
}  // namespace vantry::Fluxtide::ObservableWebRequest
