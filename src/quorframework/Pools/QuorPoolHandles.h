#pragma once

#include "quorframework/Pools/QuorDataPool.h"
#include "quorframework/Pools/QuorSignalPools.h"
#include "quorframework/Reflection/QuorHandle.h"

#include <memory>

namespace QuorFramework {

/// An entry type, with the pool that keeps its records.
struct QuorEntryType : QuorType {
    Core::TypeId PoolClass;
    std::unique_ptr<IQuorPoolInternal> (*CreatePool)();
};

template <template <class> class Pool, class T>
inline constexpr QuorEntryType QuorEntryTypeOf{{Core::TypeId::Of<T>()}, Core::TypeId::Of<Pool<T>>(), [] {
                                                   return std::unique_ptr<IQuorPoolInternal>(new Pool<T>());
                                               }};

/// The base of the handle `Access<T>` to a `Pool<T>`. The pool classes say what each operation does.
template <template <class> class Access, template <class> class Pool, class T>
class QuorPoolHandle : public QuorHandle {
public:
    QuorPoolHandle() = default;
    explicit QuorPoolHandle(Pool<T>& pool) : QuorHandle(static_cast<IQuorPoolInternal*>(&pool)) {}

    static const QuorType& FieldType() { return QuorGenericType<Access, T, QuorEntryTypeOf<Pool, T>>; }

protected:
    Pool<T>& GetPool() const { return static_cast<Pool<T>&>(Target<IQuorPoolInternal, Access<T>>()); }
};

/// What every reading handle offers. `for (const T& record : handle)` visits the readable records in order.
template <template <class> class Access, template <class> class Pool, class T>
class QuorPoolReader : public QuorPoolHandle<Access, Pool, T> {
public:
    using QuorPoolHandle<Access, Pool, T>::QuorPoolHandle;

    bool IsEmpty() const { return this->GetPool().IsEmpty(); }
    int Count() const { return this->GetPool().Count(); }
    T& GetAny() const { return this->GetPool().GetAny(); }
    void Remove(int iteratorLevel = -1) const { this->GetPool().Remove(iteratorLevel); }
    void RemoveAll() const { this->GetPool().RemoveAll(); }

    auto begin() const { return this->GetPool().begin(); }
    std::default_sentinel_t end() const { return {}; }
};

/// Reads one-frame signals. A system that holds it runs after every system that holds the writer.
template <class T>
class IQuorSignalRead : public QuorPoolReader<IQuorSignalRead, QuorSignalPool, T> {
public:
    using IQuorSignalRead::QuorPoolReader::QuorPoolReader;

    template <class Comparison>
    void Sort(Comparison comp) const {
        this->GetPool().Sort(comp);
    }
};

/// Writes one-frame signals: `ev.Add().Set(...)`, or just `ev.Add()` for a signal without fields.
template <class T>
class IQuorSignalWrite : public QuorPoolHandle<IQuorSignalWrite, QuorSignalPool, T> {
public:
    using IQuorSignalWrite::QuorPoolHandle::QuorPoolHandle;

    T& Add() const { return this->GetPool().Add(); }
};

/// Reads the next-frame signals that were written before the last frame boundary.
template <class T>
class IQuorNfSignalRead : public QuorPoolReader<IQuorNfSignalRead, QuorNfSignalPool, T> {
public:
    using IQuorNfSignalRead::QuorPoolReader::QuorPoolReader;
};

/// Writes next-frame signals.
template <class T>
class IQuorNfSignalWrite : public QuorPoolHandle<IQuorNfSignalWrite, QuorNfSignalPool, T> {
public:
    using IQuorNfSignalWrite::QuorPoolHandle::QuorPoolHandle;

    T& AddNf() const { return this->GetPool().AddNf(); }
};

/// Reads, changes and removes data records.
template <class T>
class IQuorDataGet : public QuorPoolReader<IQuorDataGet, QuorDataPool, T> {
public:
    using IQuorDataGet::QuorPoolReader::QuorPoolReader;
    using IQuorDataGet::QuorPoolReader::Remove;

    QuorDataPtr GetPtr(int iteratorLevel = -1) const { return this->GetPool().GetPtr(iteratorLevel); }
    bool IsPtrValid(const std::optional<QuorDataPtr>& ptr) const { return this->GetPool().IsPtrValid(ptr); }
    T& Get(const std::optional<QuorDataPtr>& ptr) const { return this->GetPool().Get(ptr); }
    void Remove(const QuorDataPtr& ptr) const { this->GetPool().Remove(ptr); }

    template <class Comparison>
    void Sort(Comparison comp) const {
        this->GetPool().Sort(comp);
    }
};

/// Also adds data records.
template <class T>
class IQuorDataFull : public IQuorDataGet<T> {
public:
    using IQuorDataGet<T>::IQuorDataGet;

    T& Add() const { return this->GetPool().Add(); }
    T& Add(QuorDataPtr& ptr) const { return this->GetPool().Add(ptr); }

    static const QuorType& FieldType() { return QuorGenericType<IQuorDataFull, T, QuorEntryTypeOf<QuorDataPool, T>>; }
};

} // namespace QuorFramework
