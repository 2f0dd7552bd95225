#pragma once

#include "engine/streams/subject.h"

namespace vantry::Fluxtide {

/// A subject that keeps the value last assigned to it.
template <class T>
class ISubjectProperty {
public:
    virtual const T& Value() const = 0;
    virtual void SetValue(T value) const = 0;
    /// False until the first assignment.
    virtual bool HasValue() const = 0;

    /// `OnNext` assigns; the other two end the stream and leave the value alone.
    virtual void OnNext(const T& value) const = 0;
    virtual void OnError(std::exception_ptr error) const = 0;
    virtual void OnCompleted() const = 0;
    /// Hears the assignments made from then on.
    virtual Subscription Subscribe(const Observer<T>& observer) const = 0;

protected:
    ~ISubjectProperty() = default;
};

/// A value that announces every assignment, changed or not, and replays nothing. Copies share one value.
template <class T>
class SubjectProperty : public Observable<T>, public ISubjectProperty<T> {
public:
    SubjectProperty() : SubjectProperty(Subject<T>()) {}

    const T& Value() const override { return stored_->value; }

    /// False until the first announced assignment.
    bool HasValue() const override { return stored_->hasValue; }

    void SetValue(T value) const override {
        *stored_ = {value, true};
        subject_.OnNext(value);
    }

    /// Stores a value without telling anyone, `HasValue` included.
    void SetInternalValue(T value) const { stored_->value = std::move(value); }

    void OnNext(const T& value) const override { SetValue(value); }
    void OnError(std::exception_ptr error) const override { subject_.OnError(error); }
    void OnCompleted() const override { subject_.OnCompleted(); }

    using Observable<T>::Subscribe;
    Subscription Subscribe(const Observer<T>& observer) const override { return this->Feed(observer); }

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
