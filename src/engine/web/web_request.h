#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vantry {

using WebHeaders = std::map<std::string, std::string>;

/// The fields of a form, in the order they are sent.
using WebForm = std::vector<std::pair<std::string, std::string>>;

/// One part of a multipart form. A section with a file name is an upload.
struct MultipartSection {
    std::string name;
    std::string data;
    std::string fileName{};
    std::string contentType{};
};

/// An HTTP request, as a plain value. Texts hold bytes, so a body may be binary.
struct WebRequest {
    std::string method = "GET";
    std::string url{};
    WebHeaders headers{};
    std::string body{};
    /// Seconds of unscaled game time without a byte moving after which the request fails.
    float timeout = 10;

    static WebRequest Get(std::string url);
    static WebRequest Head(std::string url);
    static WebRequest Delete(std::string url);
    static WebRequest Put(std::string url, std::string body, std::string contentType = "application/octet-stream");
    static WebRequest Post(std::string url, std::string body, std::string contentType = "text/plain; charset=utf-8");
    static WebRequest PostForm(std::string url, const WebForm& form);
    /// An empty boundary asks for one that occurs in no section.
    static WebRequest PostMultipart(std::string url, const std::vector<MultipartSection>& sections,
                                    std::string boundary = "");
};

/// How a request ended.
struct WebResponse {
    /// 0 when no whole answer came.
    int status = 0;
    /// Empty on success. Set when no answer came, and for a status from 400 up.
    std::string error{};
    WebHeaders headers{};
    std::string body{};

    bool Succeeded() const { return error.empty(); }
    bool IsNetworkError() const { return status == 0; }
};

}  // namespace vantry
