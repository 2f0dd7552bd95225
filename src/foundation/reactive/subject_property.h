#pragma once

#include "engine/streams/subject.h"

namespace vantry::Fluxtide {

/// A value that announces every assignment, changed or not, and replays nothing. Copies share one value.
template <class T>
class SubjectProperty : public Observable<T> {
public:
    SubjectProperty() : SubjectProperty(Subject<T>()) {}

    const T& Value() const { return stored_->value; }

    /// False until the first announced assignment.
    bool HasValue() const { return stored_->hasValue; }

    void SetValue(T value) const {
        *stored_ = {value, true};
        subject_.OnNext(value);
    }

    /// Stores a value without telling anyone, `HasValue` included.
    void SetInternalValue(T value) const { stored_->value = std::move(value); }

    void OnNext(const T& value) const { SetValue(value); }
    void OnError(std::exception_ptr error) const { subject_.OnError(error); }
    void OnCompleted() const { subject_.OnCompleted(); }

private:
    struct Stored {
        T value{};
        bool hasValue = false;
    };

    explicit SubjectProperty(const Subject<T>& subject) : Observable<T>(subject), subject_(subject) {}

    Subject<T> subject_;
    std::shared_ptr<Stored> stored_ = std::make_shared<Stored>();
};

}  // namespace vantry::Fluxtide
