#pragma once

#include "quorframework/Pools/QuorPoolHandles.h"

#include <unordered_map>

namespace QuorFramework {

/// Owns one signal or data pool for each entry type, made on first request. Handles stay good for its whole life.
class QuorPoolsContext {
public:
    /// Binds a reader or writer of any kind to its pool: `pools.Get(_locChangeCmd)`.
    template <template <class> class Access, template <class> class Pool, class T>
    void Get(QuorPoolHandle<Access, Pool, T>& handle) {
        handle = QuorPoolHandle<Access, Pool, T>(PoolOf<Pool, T>());
    }

    template <class T>
    IQuorSignalRead<T> GetSignalRead() {
        return IQuorSignalRead<T>(PoolOf<QuorSignalPool, T>());
    }

    template <class T>
    IQuorSignalWrite<T> GetSignalWrite() {
        return IQuorSignalWrite<T>(PoolOf<QuorSignalPool, T>());
    }

    template <class T>
    IQuorNfSignalRead<T> GetNfSignalRead() {
        return IQuorNfSignalRead<T>(PoolOf<QuorNfSignalPool, T>());
    }

    template <class T>
    IQuorNfSignalWrite<T> GetNfSignalWrite() {
        return IQuorNfSignalWrite<T>(PoolOf<QuorNfSignalPool, T>());
    }

    template <class T>
    IQuorDataGet<T> GetDataGetter() {
        return IQuorDataGet<T>(PoolOf<QuorDataPool, T>());
    }

    template <class T>
    IQuorDataFull<T> GetDataFull() {
        return IQuorDataFull<T>(PoolOf<QuorDataPool, T>());
    }

    /// The pool of an entry type; a CastError when the type already has a pool of another kind.
    IQuorPoolInternal& GetPool(const QuorEntryType& type);

    /// The frame boundary of every pool.
    void OnNextFrame();
    /// Empties every pool.
    void Clear();

private:
    IQuorPoolInternal& AddPool(const QuorEntryType& type);

    template <template <class> class Pool, class T>
    Pool<T>& PoolOf() {
        return static_cast<Pool<T>&>(GetPool(QuorEntryTypeOf<Pool, T>));
    }

    std::unordered_map<Core::TypeId, IQuorPoolInternal*> _map;
    std::vector<std::unique_ptr<IQuorPoolInternal>> _all;
};

} // namespace QuorFramework
