#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

#include "engine/audio/audio_decoder.h"
#include "engine/render/sprite.h"
#include "engine/streams/observable.h"
#include "engine/web/content_bundle.h"
#include "engine/web/web_request.h"

/// Web requests as single-use streams. Subscribing sends the request; the stream then delivers one value and completes,
/// or fails with a `WebRequestErrorException` (an `AssetError` when the answer is not what was asked for). Disposing
/// cancels the request in silence. A second subscription fails with an `InvalidOperationError`.
namespace vantry::Fluxtide::ObservableWebRequest {

using Bytes = std::vector<std::byte>;

/// Told once a frame how far the request has come, from 0 to 1.
using Progress = std::function<void(float)>;

/// The request could not be sent, got no answer, or was answered with an error status.
class WebRequestErrorException : public std::runtime_error {
public:
    /// `what()` is the error text and, after a space, the body if there is one.
    WebRequestErrorException(WebRequest request, WebResponse response);

    const std::string& RawErrorMessage() const { return response_.error; }
    bool HasResponse() const { return response_.status != 0; }
    /// The body of the answer; empty for a content bundle.
    const std::string& Text() const { return response_.body; }
    int StatusCode() const { return response_.status; }
    const WebHeaders& ResponseHeaders() const { return response_.headers; }
    const WebRequest& Request() const { return request_; }

private:
    WebRequest request_;
    WebResponse response_;
};

/// A request with its successful answer.
struct FinishedRequest {
    WebRequest request;
    WebResponse response;
};

/// What every operation may be given besides its own arguments.
struct Options {
    /// Added to the request's own headers. A line break in one fails the request.
    WebHeaders requestHeaderMap{};
    Progress progress{};
};

/// Sends what `factory` makes of `url`, or a plain GET without one.
Observable<FinishedRequest> GetWebRequest(std::string url, const std::function<WebRequest(std::string)>& factory = {},
                                          Options options = {});

/// Sends `request` and delivers what `read` makes of the answer; what `read` throws becomes the stream's error.
template <class Read, class T = std::decay_t<std::invoke_result_t<Read&, const WebResponse&>>>
Observable<T> Send(WebRequest request, Read read, Options options = {}) {
    const auto sent = GetWebRequest(
        {}, [&](const std::string&) { return std::move(request); }, std::move(options));
    return sent.template Transform<T>([read](const FinishedRequest& finished, const Observer<T>& out) {
        std::optional<T> result;
        try {
            result = read(finished.response);
        } catch (...) {
            return out.OnError(std::current_exception());
        }
        out.OnNext(*result);
    });
}

template <class Read>
auto Get(std::string url, Read read, Options options = {}) {
    return Send(WebRequest::Get(std::move(url)), std::move(read), std::move(options));
}

Observable<std::string> GetText(std::string url, Options options = {});
Observable<Bytes> GetData(std::string url, Options options = {});

/// A PNG image.
Observable<Sprite> GetTexture(std::string url, Options options = {});
Observable<AudioClip> GetAudioClip(std::string url, AudioType audioType, Options options = {});

/// A `crc` of 0 is not checked. The forms that name an edition take it from the content cache when it is there.
Observable<ContentBundle> GetContentBundle(std::string url, std::uint32_t crc, Options options = {});
Observable<ContentBundle> GetContentBundle(std::string url, std::uint32_t version, std::uint32_t crc,
                                           Options options = {});
Observable<ContentBundle> GetContentBundle(std::string url, std::string hash, std::uint32_t crc, Options options = {});
Observable<ContentBundle> GetContentBundle(std::string url, CachedBundle edition, std::uint32_t crc,
                                           Options options = {});
Observable<ContentBundle> GetContentBundle(const std::function<WebRequest()>& factory, Options options = {});

Observable<UnitValue> Post(std::string url, const std::map<std::string, std::string>& postData, Options options = {});
Observable<UnitValue> Post(std::string url, const WebForm& form, Options options = {});
Observable<UnitValue> Post(std::string url, const std::vector<MultipartSection>& sections, Options options = {});
Observable<UnitValue> Post(std::string url, const std::vector<MultipartSection>& sections, const Bytes& boundary,
                           Options options = {});
Observable<UnitValue> Post(std::string url, std::string postData, Options options = {});
Observable<UnitValue> Head(std::string url, Options options = {});
Observable<UnitValue> Put(std::string url, std::string data, Options options = {});
Observable<UnitValue> Put(std::string url, const Bytes& data, Options options = {});
Observable<UnitValue> Delete(std::string url, Options options = {});

}  // namespace vantry::Fluxtide::ObservableWebRequest
