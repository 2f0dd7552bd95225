/*
 * Turns HTTP operations into streams that send nothing until somebody subscribes. The public
 * functions choose a request and a reader for the answer, and their requests all go out through
 * GetWebRequest, which keeps the unsent request in a shared slot and runs Transfer as a coroutine
 * once it is claimed. Transfer polls once a frame and ends in either a value or an error. Bundle
 * downloads wrap this with a cache lookup before sending and a store after unpacking.
 */
#include "foundation/web/observable_web_request.h"

#include <span>

#include "engine/core/errors.h"
#include "engine/streams/sources.h"
#include "engine/web/web_client.h"

namespace vantry::Fluxtide::ObservableWebRequest {
namespace {

// The parameters are taken by value because the coroutine outlives the call that starts it, and a
// reference could dangle after the first wait.
Routine Transfer(WebRequest request, Progress progress, Observer<FinishedRequest> out) {
    const WebTransfer transfer(request);
    while (!transfer.IsDone()) {
        if (progress) progress(transfer.Progress());
        co_await NextFrame();
    }
    if (progress) progress(transfer.DownloadProgress());
    // The progress callback just above may itself have disposed the subscription, so this is
    // checked before a result is delivered.
    if (out.IsDisposed()) co_return;

    if (transfer.Response().Succeeded()) {
        out.OnNext({request, transfer.Response()});
        out.OnCompleted();
    } else {
        out.OnError(std::make_exception_ptr(WebRequestErrorException(request, transfer.Response())));
    }
}

// The size is passed along, so zero bytes inside the data do not cut the string short.
std::string TextOf(const Bytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Drops the body of the answer: the single UnitValue only says that the request succeeded. An
// error status still arrives as the stream's error, since Transfer decides that before the reader
// runs.
Observable<UnitValue> SendOnly(WebRequest request, Options options) {
    return Send(
        std::move(request), [](const WebResponse&) { return UnitValue{}; }, std::move(options));
}

/// What comes in answer to a bundle request is not text for people, so an error leaves it out.
std::exception_ptr WithoutBody(std::exception_ptr error) {
    // An exception_ptr can only be inspected by throwing it again. Errors of other types, such as
    // one thrown while unpacking, are handed back unchanged.
    try {
        std::rethrow_exception(error);
    } catch (const WebRequestErrorException& failed) {
        // The body is left empty here, so both Text() and what() of the new exception lose it,
        // while the status, the error text and the headers stay.
        const WebResponse bare{failed.StatusCode(), failed.RawErrorMessage(), failed.ResponseHeaders()};
        return std::make_exception_ptr(WebRequestErrorException(failed.Request(), bare));
    } catch (...) {
        return error;
    }
}

Observable<ContentBundle> DownloadBundle(WebRequest request, std::optional<CachedBundle> edition, std::uint32_t crc,
                                         Options options) {
    // Runs long after DownloadBundle has returned, hence the captures by copy. The bundle is built
    // before the store, so a body that its constructor rejects by throwing never reaches the
    // cache.
    const auto unpack = [edition, crc](const WebResponse& response) {
        const ContentBundle bundle(response.body, crc);
        if (edition) ContentCache::Store(*edition, response.body);
        return bundle;
    };
    const auto download = Send(std::move(request), unpack, std::move(options));
    // The cache is searched at subscription, not when the stream is made, so an edition stored in
    // between is still found. On a hit the download is never subscribed to, and its request stays
    // unsent.
    return Observable<ContentBundle>([download, edition, crc](const Observer<ContentBundle>& out) {
        const auto cached = edition ? ContentCache::Find(*edition, crc) : std::nullopt;
        // Owning the inner subscription ties it to the outer one, so that disposing the outer
        // stream also cancels a running download.
        out.Own((cached ? Streams::Just(*cached) : download)
                    .Subscribe([out](const ContentBundle& bundle) { out.OnNext(bundle); },
                               [out](std::exception_ptr error) { out.OnError(WithoutBody(error)); },
                               [out] { out.OnCompleted(); }));
    });
}

}  // namespace

// The base class is initialised before the members, so the message is composed while `response`
// still holds its text; only afterwards is it moved into response_.
WebRequestErrorException::WebRequestErrorException(WebRequest request, WebResponse response)
    : std::runtime_error(response.body.empty() ? response.error : response.error + " " + response.body),
      request_(std::move(request)),
      response_(std::move(response)) {}

Observable<FinishedRequest> GetWebRequest(std::string url, const std::function<WebRequest(std::string)>& factory,
                                          Options options) {
    // The factory runs here, during the call, and not at subscription. Send depends on that: its
    // factory captures a local request by reference and moves it out, which would dangle if it ran
    // later. The slot is shared, so copies of the stream draw on the same single request.
    const auto unsent = std::make_shared<std::optional<WebRequest>>(factory ? factory(url) : WebRequest::Get(url));
    // Runs after the factory, so an option replaces a header of the same name that the factory
    // set.
    for (const auto& [name, value] : options.requestHeaderMap) (*unsent)->headers[name] = value;

    return Observable<FinishedRequest>([unsent, progress = options.progress](const Observer<FinishedRequest>& out) {
        // Emptying the slot while taking the request makes the first subscriber the only sender. A
        // later one finds nothing and gets the error, even if the first was disposed before its
        // answer came.
        if (auto request = std::exchange(*unsent, std::nullopt)) {
            out.Own(Spawn(Transfer(std::move(*request), progress, out)));
        } else {
            out.OnError(std::make_exception_ptr(InvalidOperationError("A web request can be sent only once.")));
        }
    });
}

Observable<std::string> GetText(std::string url, Options options) {
    return Get(
        std::move(url), [](const WebResponse& response) { return response.body; }, std::move(options));
}

Observable<Bytes> GetData(std::string url, Options options) {
    return GetText(std::move(url), std::move(options)).Map([](const std::string& body) {
        const auto bytes = std::as_bytes(std::span(body));
        return Bytes(bytes.begin(), bytes.end());
    });
}

Observable<Sprite> GetTexture(std::string url, Options options) {
    return Get(
        std::move(url), [](const WebResponse& response) { return Sprite::FromPng(response.body); }, std::move(options));
}

Observable<AudioClip> GetAudioClip(std::string url, AudioType audioType, Options options) {
    // The type is copied into the reader because decoding happens only once the answer is there.
    const auto decode = [audioType](const WebResponse& response) { return DecodeAudioClip(response.body, audioType); };
    return Get(std::move(url), decode, std::move(options));
}

// Without an edition the cache is neither searched nor filled, so each call needs its own
// download.
Observable<ContentBundle> GetContentBundle(std::string url, std::uint32_t crc, Options options) {
    return DownloadBundle(WebRequest::Get(std::move(url)), std::nullopt, crc, std::move(options));
}

// The version becomes the hash as decimal text, so version 3 and the hash "3" name the same cached
// edition of a URL.
Observable<ContentBundle> GetContentBundle(std::string url, std::uint32_t version, std::uint32_t crc, Options options) {
    return GetContentBundle(std::move(url), std::to_string(version), crc, std::move(options));
}

// The cache key is the URL up to the first question mark: "pack?x=1" is stored as "pack", and a
// URL without a query is kept whole. The URL is copied into the first argument, not moved, because
// the key is cut from the same string and the order in which arguments are evaluated is not fixed.
Observable<ContentBundle> GetContentBundle(std::string url, std::string hash, std::uint32_t crc, Options options) {
    // The query may hold a token, which neither names the bundle nor belongs on disk.
    return GetContentBundle(url, CachedBundle{url.substr(0, url.find('?')), std::move(hash)}, crc, std::move(options));
}

Observable<ContentBundle> GetContentBundle(std::string url, CachedBundle edition, std::uint32_t crc, Options options) {
    return DownloadBundle(WebRequest::Get(std::move(url)), std::move(edition), crc, std::move(options));
}

// The factory is called at once, even if nobody ever subscribes. The checksum of 0 leaves the
// content unchecked, and nothing is cached.
Observable<ContentBundle> GetContentBundle(const std::function<WebRequest()>& factory, Options options) {
    return DownloadBundle(factory(), std::nullopt, 0, std::move(options));
}

// A map yields its entries sorted by name with one value each, so a form that needs its own field
// order has to be built as a WebForm.
Observable<UnitValue> Post(std::string url, const std::map<std::string, std::string>& postData, Options options) {
    return Post(std::move(url), WebForm(postData.begin(), postData.end()), std::move(options));
}

Observable<UnitValue> Post(std::string url, const WebForm& form, Options options) {
    return SendOnly(WebRequest::PostForm(std::move(url), form), std::move(options));
}

Observable<UnitValue> Post(std::string url, const std::vector<MultipartSection>& sections, Options options) {
    return Post(std::move(url), sections, Bytes(), std::move(options));
}

Observable<UnitValue> Post(std::string url, const std::vector<MultipartSection>& sections, const Bytes& boundary,
                           Options options) {
    return SendOnly(WebRequest::PostMultipart(std::move(url), sections, TextOf(boundary)), std::move(options));
}

Observable<UnitValue> Post(std::string url, std::string postData, Options options) {
    return SendOnly(WebRequest::Post(std::move(url), std::move(postData)), std::move(options));
}

Observable<UnitValue> Head(std::string url, Options options) {
    return SendOnly(WebRequest::Head(std::move(url)), std::move(options));
}

Observable<UnitValue> Put(std::string url, std::string data, Options options) {
    return SendOnly(WebRequest::Put(std::move(url), std::move(data)), std::move(options));
}

Observable<UnitValue> Put(std::string url, const Bytes& data, Options options) {
    return Put(std::move(url), TextOf(data), std::move(options));
}

Observable<UnitValue> Delete(std::string url, Options options) {
    return SendOnly(WebRequest::Delete(std::move(url)), std::move(options));
}

}  // namespace vantry::Fluxtide::ObservableWebRequest
