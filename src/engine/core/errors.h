#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace vantry {

/// An argument that the operation cannot take.
class InvalidArgumentError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// A required argument is absent. The message is the argument's name.
class ArgumentNullError : public InvalidArgumentError {
public:
    using InvalidArgumentError::InvalidArgumentError;
};

/// An argument lies outside its range.
class ArgumentOutOfRangeError : public InvalidArgumentError {
public:
    using InvalidArgumentError::InvalidArgumentError;
};

/// A call that the object's state does not allow.
class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A call that this kind of object never allows.
class NotSupportedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// An empty `Ref`, or one whose target was destroyed, was dereferenced.
class DeadReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// An asset is missing or malformed. The message starts with its file and line.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The message of the exception being handled. Call it only inside a `catch` block.
std::string CurrentExceptionText();

/// Logs the exception being handled as one that escaped from `where`. Call it only inside a `catch` block.
void ReportEscapedException(std::string_view where);

/// How many exceptions have escaped from callbacks in this process. Tests and tools fail when it grows.
int EscapedExceptionCount();

/// Runs a callback so that an exception ends that call only. Returns false if one did.
template <class Callback>
bool Guarded(std::string_view where, Callback&& callback) {
    try {
        callback();
        return true;
    } catch (...) {
        ReportEscapedException(where);
        return false;
    }
}

}  // namespace vantry
