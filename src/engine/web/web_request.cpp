/*
 * Builds request values for the HTTP methods and encodes form data so that field text cannot break
 * the format around it. `PostForm` and `PostMultipart` each assemble the whole body as one string
 * and pass it to `Post`, which records the content type as a header. Nothing is sent here, and no
 * state is kept between calls.
 */
#include "engine/web/web_request.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

namespace vantry {
namespace {

template <class Predicate>
std::string PercentEncode(std::string_view text, Predicate isPlain) {
    std::string encoded;
    // Bytes are taken unsigned because `std::isalnum` does not accept negative values, and so that
    // each escape has exactly two hex digits.
    for (const unsigned char byte : text) {
        encoded += isPlain(byte) ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

// Escapes `&`, `=` and `%` too, so `a&b` becomes `a%26b` and cannot be read as two fields. A space
// becomes `%20`.
std::string FormText(std::string_view text) {
    return PercentEncode(text, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_'; });
}

/// Text that cannot leave its quotes or its header line.
std::string HeaderText(std::string_view text) {
    return PercentEncode(text, [](unsigned char c) { return c != '"' && c != '\r' && c != '\n'; });
}

std::string UnusedBoundary(const std::vector<MultipartSection>& sections) {
    // The number goes up until no section's data contains the candidate; data holding
    // `vantry-boundary-0` leads to `vantry-boundary-1`.
    for (int attempt = 0;; ++attempt) {
        const std::string boundary = fmt::format("vantry-boundary-{}", attempt);
        const auto holdsIt = [&](const MultipartSection& section) {
            return section.data.find(boundary) != section.data.npos;
        };
        if (std::ranges::none_of(sections, holdsIt)) return boundary;
    }
}

}  // namespace

WebRequest WebRequest::Get(std::string url) {
    return {"GET", std::move(url)};
}

WebRequest WebRequest::Head(std::string url) {
    return {"HEAD", std::move(url)};
}

WebRequest WebRequest::Delete(std::string url) {
    return {"DELETE", std::move(url)};
}

WebRequest WebRequest::Put(std::string url, std::string body, std::string contentType) {
    return {"PUT", std::move(url), {{"Content-Type", std::move(contentType)}}, std::move(body)};
}

WebRequest WebRequest::Post(std::string url, std::string body, std::string contentType) {
    return {"POST", std::move(url), {{"Content-Type", std::move(contentType)}}, std::move(body)};
}

WebRequest WebRequest::PostForm(std::string url, const WebForm& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        // Even a field with an empty name and value adds `=`, so an empty body does mean the first
        // field. The fields (a, 1 2) and (b, empty) give `a=1%202&b=`.
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", FormText(name), FormText(value));
    }
    return Post(std::move(url), std::move(body), "application/x-www-form-urlencoded");
}

WebRequest WebRequest::PostMultipart(std::string url, const std::vector<MultipartSection>& sections,
                                     std::string boundary) {
    if (boundary.empty()) boundary = UnusedBoundary(sections);
    std::string body;
    for (const MultipartSection& section : sections) {
        body += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"", boundary, HeaderText(section.name));
        if (!section.fileName.empty()) body += fmt::format("; filename=\"{}\"", HeaderText(section.fileName));
        if (!section.contentType.empty()) body += fmt::format("\r\nContent-Type: {}", HeaderText(section.contentType));
        // The blank line ends the section's headers. The data goes in unescaped, which is why the
        // boundary must not occur in it.
        body += fmt::format("\r\n\r\n{}\r\n", section.data);
    }
    // The two closing dashes mark the end of the form. Without sections this line is the whole
    // body.
    body += fmt::format("--{}--\r\n", boundary);
    return Post(std::move(url), std::move(body), "multipart/form-data; boundary=" + boundary);
}

}  // namespace vantry
