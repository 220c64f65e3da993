#pragma once

#include "quorframework/Common/QuorEntries.h"
#include "quorframework/Pools/QuorPool.h"

namespace QuorFramework {

/// One-frame signals: the frame boundary drops every record.
template <class T>
class QuorSignalPool final : public QuorPool<T> {
    static_assert(std::is_base_of_v<IQuorEntrySignal, T>, "a one-frame signal derives from IQuorEntrySignal");

public:
    void OnNextFrame() override { this->Clear(); }
};

/// Next-frame signals: the frame boundary drops the readable records and makes the pending ones readable.
template <class T>
class QuorNfSignalPool final : public QuorPool<T> {
    static_assert(std::is_base_of_v<IQuorEntryNfSignal, T>, "a next-frame signal derives from IQuorEntryNfSignal");

public:
    /// A new pending record in its default state.
    T& AddNf() {
        _nextFramePtrs.push_back(this->AllocateEntry());
        return this->Entry(_nextFramePtrs.back());
    }

    void OnNextFrame() override {
        if (_nextFramePtrs.empty())
            QuorPool<T>::Clear();
        else
            this->ReplaceAlive(_nextFramePtrs);
        _nextFramePtrs.clear();
    }

    /// Drops the pending records too.
    void Clear() override {
        QuorPool<T>::Clear();
        _nextFramePtrs.clear();
    }

private:
    std::vector<int> _nextFramePtrs;
};

} // namespace QuorFramework
