#pragma once

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace huevella {

/// The set operations of the `Tree` that derives from this. `other` is any range of elements, the
/// very same set too. Which of its elements are distinct is decided by `==`; whether the tree
/// contains one, by the tree's comparer.
template <class Tree, class T>
class SetAlgebra {
public:
    void UnionWith(const auto& other) {
        for (const T& item : Distinct(other)) Self().AddIfNotPresent(item);
    }

    void ExceptWith(const auto& other) {
        for (const T& item : Distinct(other)) Self().Remove(item);
    }

    void SymmetricExceptWith(const auto& other) {
        for (const T& item : Distinct(other)) {
            if (!Self().Remove(item)) Self().AddIfNotPresent(item);
        }
    }

    /// The elements that stay are those of `other`.
    void IntersectWith(const auto& other) {
        std::vector<T> shared = Distinct(other);
        std::erase_if(shared, [&](const T& item) { return !Self().Contains(item); });
        Self().Clear();
        UnionWith(shared);
    }

    bool Overlaps(const auto& other) const { return CountContained(Distinct(other)) > 0; }

    bool IsSuperSetOf(const auto& other) const {
        const std::vector<T> items = Distinct(other);
        return CountContained(items) == std::ssize(items);
    }

    bool IsSubsetOf(const auto& other) const {
        std::unordered_set<T> items;
        for (const T& item : other) items.insert(item);
        for (auto walk = Self().InOrder(); walk.MoveNext();) {
            if (!items.contains(walk.Current())) return false;
        }
        return true;
    }

    bool IsProperSupersetOf(const auto& other) const {
        return std::ssize(Distinct(other)) < Self().Count() && IsSuperSetOf(other);
    }

    bool IsProperSubsetOf(const auto& other) const {
        return Self().Count() < std::ssize(Distinct(other)) && IsSubsetOf(other);
    }

    bool SetEquals(const auto& other) const {
        return std::ssize(Distinct(other)) == Self().Count() && IsSuperSetOf(other);
    }

private:
    Tree& Self() { return static_cast<Tree&>(*this); }
    const Tree& Self() const { return static_cast<const Tree&>(*this); }

    /// A copy, so that the set may change while it is walked even when `range` is the set itself.
    static std::vector<T> Distinct(const auto& range) {
        std::vector<T> items;
        std::unordered_set<T> seen;
        for (const T& item : range) {
            if (seen.insert(item).second) items.push_back(item);
        }
        return items;
    }

    std::ptrdiff_t CountContained(const std::vector<T>& items) const {
        return std::ranges::count_if(items, [&](const T& item) { return Self().Contains(item); });
    }
};

}  // namespace huevella
