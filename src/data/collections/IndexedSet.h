#pragma once

#include <iterator>
#include <mutex>
#include <span>

#include "data/collections/RedBlackTree.h"

namespace huevella {

/// A sorted set that can also be read by position, all in logarithmic time. Elements that compare
/// equal are one element. What an element is ordered by must not change while it is in the set.
template <class T>
class IndexedSet {
public:
    using Comparison = typename RedBlackTree<T>::Comparison;
    using Enumerator = typename RedBlackTree<T>::Enumerator;

    /// For range-for.
    class Iterator {
    public:
        explicit Iterator(Enumerator start) : walk(std::move(start)), hasItem(walk.MoveNext()) {}
        const T& operator*() const { return walk.Current(); }
        void operator++() { hasItem = walk.MoveNext(); }
        bool operator==(std::default_sentinel_t) const { return !hasItem; }

    private:
        Enumerator walk;
        bool hasItem;
    };

    /// In ascending order.
    IndexedSet() : tree([](const T& a, const T& b) { return a < b ? -1 : b < a ? 1 : 0; }) {}
    explicit IndexedSet(Comparison comparer) : tree(std::move(comparer)) {}

    int Count() const { return tree.Count(); }
    /// False, and no change, when an equal element is there.
    bool Add(const T& item) { return tree.AddIfNotPresent(item); }
    /// False when there is no equal element.
    bool Remove(const T& item) { return tree.Remove(item); }
    bool Contains(const T& item) const { return tree.Contains(item); }
    void Clear() { tree.Clear(); }

    /// Throws for a position that holds nothing.
    const T& operator[](int index) const { return tree.GetByIndex(index); }
    /// -1 when there is no equal element.
    int IndexOfKey(const T& item) const { return tree.IndexOfKey(item); }
    /// A default value when the set is empty.
    T Min() const { return tree.Min(); }
    T Max() const { return tree.Max(); }

    Enumerator GetEnumerator() const { return tree.InOrder(); }
    Iterator begin() const { return Iterator(GetEnumerator()); }
    std::default_sentinel_t end() const { return {}; }

    /// Copies at most `count` elements to `array` from `index` on. Throws when they might not fit.
    void CopyTo(std::span<T> array, int index, int count) const {
        if (index < 0) throw std::out_of_range("index");
        if (count < 0) throw std::out_of_range("count");
        if (count > std::ssize(array) - index) throw std::invalid_argument("array");
        for (auto walk = GetEnumerator(); count-- > 0 && walk.MoveNext();) {
            array[index++] = walk.Current();
        }
    }
    void CopyTo(std::span<T> array, int index = 0) const { CopyTo(array, index, Count()); }

    bool IsReadOnly() const { return false; }
    /// It takes no lock of its own: threads that share one lock its `SyncRoot`.
    bool IsSynchronized() const { return false; }
    std::mutex& SyncRoot() const { return syncRoot; }

    // `other` is any range of elements, as in `SetAlgebra`.

    void UnionWith(const auto& other) { tree.UnionWith(other); }
    void ExceptWith(const auto& other) { tree.ExceptWith(other); }
    void SymmetricExceptWith(const auto& other) { tree.SymmetricExceptWith(other); }
    void IntersectWith(const auto& other) { tree.IntersectWith(other); }
    bool Overlaps(const auto& other) const { return tree.Overlaps(other); }
    bool IsSupersetOf(const auto& other) const { return tree.IsSuperSetOf(other); }
    bool IsSubsetOf(const auto& other) const { return tree.IsSubsetOf(other); }
    bool IsProperSupersetOf(const auto& other) const { return tree.IsProperSupersetOf(other); }
    bool IsProperSubsetOf(const auto& other) const { return tree.IsProperSubsetOf(other); }
    bool SetEquals(const auto& other) const { return tree.SetEquals(other); }

private:
    static_assert(ISelfBalanceTree<RedBlackTree<T>, T>);

    RedBlackTree<T> tree;
    mutable std::mutex syncRoot;
};

}  // namespace huevella
