/*
 * Records a stream's values, errors and completions in shared storage, so a copy handed to a
 * stream fills the one its caller kept.
 */
#pragma once

#include <exception>
#include <memory>
#include <vector>

namespace vantry::Fluxtide {

/// An observer that records what it is told. Copies share one record.
template <class T>
class TestObserver {
public:
    void OnNext(const T& value) const { record_->values.push_back(value); }
    void OnError(std::exception_ptr error) const { record_->errors.push_back(error); }
    void OnCompleted() const { ++record_->completions; }

    int OnNextCount() const { return static_cast<int>(record_->values.size()); }
    int OnErrorCount() const { return static_cast<int>(record_->errors.size()); }
    int OnCompletedCount() const { return record_->completions; }
    // The live record, not a snapshot: a later `OnNext` on any copy changes it and may invalidate
    // iterators.
    const std::vector<T>& OnNextValues() const { return record_->values; }
    const std::vector<std::exception_ptr>& OnErrorValues() const { return record_->errors; }
    // With nothing received this gives `T()`, which a sent default would equal; `OnNextCount`
    // tells the two apart.
    T OnNextLastValue() const { return record_->values.empty() ? T() : T(record_->values.back()); }
    std::exception_ptr OnErrorLastValue() const { return record_->errors.empty() ? nullptr : record_->errors.back(); }

private:
    struct Record {
        std::vector<T> values;
        std::vector<std::exception_ptr> errors;
        int completions = 0;
    };

    std::shared_ptr<Record> record_ = std::make_shared<Record>();
};

}  // namespace vantry::Fluxtide
