#pragma once

#include <concepts>
#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <vector>

#include "data/collections/SetAlgebra.h"

namespace huevella {

enum class RBColor : std::uint8_t { BLACK = 0, RED = 1 };

template <class T>
struct Node {
    T Item{};
    Node* Left = nullptr;
    Node* Right = nullptr;
    Node* Parent = nullptr;
    RBColor Color = RBColor::BLACK;
    /// The elements in the subtree that starts here, this one included.
    int Count = 0;

    /// Only the sentinel has no children: every other node has at least the sentinel.
    bool IsNil() const { return Left == nullptr; }
    bool IsRed() const { return Color == RBColor::RED; }
    bool IsBlack() const { return !IsRed(); }
    void MarkRed() { Color = RBColor::RED; }
    void MarkBlack() { Color = RBColor::BLACK; }
};

/// The sentinel that stands for every missing child and for the root's parent.
template <class T>
struct NilNode : Node<T> {};

/// What `IndexedSet` asks of the tree that holds its elements.
template <class Tree, class T>
concept ISelfBalanceTree = requires(Tree& tree, const T& item, const std::vector<T>& other) {
    { tree.Count() } -> std::same_as<int>;
    { tree.Min() } -> std::same_as<T>;
    { tree.Max() } -> std::same_as<T>;
    { tree.AddIfNotPresent(item) } -> std::same_as<bool>;
    { tree.Remove(item) } -> std::same_as<bool>;
    { tree.Contains(item) } -> std::same_as<bool>;
    { tree.GetByIndex(0) } -> std::same_as<const T&>;
    { tree.IndexOfKey(item) } -> std::same_as<int>;
    tree.InOrder();
    tree.Search(item);
    tree.Comparer(item, item);
    tree.Root();
    tree.Clear();
    tree.UnionWith(other);
    tree.ExceptWith(other);
    tree.SymmetricExceptWith(other);
    tree.IntersectWith(other);
    { tree.Overlaps(other) } -> std::same_as<bool>;
    { tree.IsSuperSetOf(other) } -> std::same_as<bool>;
    { tree.IsSubsetOf(other) } -> std::same_as<bool>;
    { tree.IsProperSupersetOf(other) } -> std::same_as<bool>;
    { tree.IsProperSubsetOf(other) } -> std::same_as<bool>;
    { tree.SetEquals(other) } -> std::same_as<bool>;
};

/// A red-black tree whose nodes know the size of their subtrees, so it can be read by position.
template <class T>
class RedBlackTree : public SetAlgebra<RedBlackTree<T>, T> {
public:
    /// Negative, zero or positive as the first element comes before, with or after the second.
    using Comparison = std::function<int(const T&, const T&)>;

    /// Walks the elements in order. It first looks at the tree on its first step, and from then on
    /// the tree must not change.
    class Enumerator {
    public:
        explicit Enumerator(const RedBlackTree& tree) : tree(&tree) {}

        /// False when there are no more.
        bool MoveNext() {
            if (!next) next = tree->root;
            for (; !next->IsNil(); next = next->Left) above.push_back(next);
            if (above.empty()) return false;
            current = above.back();
            above.pop_back();
            next = current->Right;
            return true;
        }
        const T& Current() const { return current->Item; }

    private:
        const RedBlackTree* tree;
        const Node<T>* current = nullptr;
        const Node<T>* next = nullptr;
        std::vector<const Node<T>*> above;
    };

    explicit RedBlackTree(Comparison comparer) : Comparer(std::move(comparer)) {}
    RedBlackTree(const RedBlackTree&) = delete;

    int Count() const { return root->Count; }
    /// A default value when the tree is empty.
    T Min() const { return Minimum(root)->Item; }
    T Max() const { return Outermost(root, &Node<T>::Right)->Item; }
    bool Contains(const T& item) const { return !Search(item)->IsNil(); }
    Enumerator InOrder() const { return Enumerator(*this); }
    const Node<T>& Root() const { return *root; }

    /// The node of the equal element, or the sentinel.
    Node<T>* Search(const T& item) const {
        Node<T>* node = root;
        while (!node->IsNil()) {
            const int order = Comparer(item, node->Item);
            if (order == 0) break;
            node = order < 0 ? node->Left : node->Right;
        }
        return node;
    }

    /// Throws for a position that holds nothing.
    const T& GetByIndex(int index) const {
        if (index < 0 || index >= Count()) throw std::out_of_range("index");
        const Node<T>* node = root;
        while (index != node->Left->Count) {
            if (index < node->Left->Count) {
                node = node->Left;
            } else {
                index -= node->Left->Count + 1;
                node = node->Right;
            }
        }
        return node->Item;
    }

    /// -1 when there is no equal element.
    int IndexOfKey(const T& item) const {
        int before = 0;
        for (const Node<T>* node = root; !node->IsNil();) {
            const int order = Comparer(item, node->Item);
            if (order == 0) return before + node->Left->Count;
            if (order > 0) before += node->Left->Count + 1;
            node = order < 0 ? node->Left : node->Right;
        }
        return -1;
    }

    bool AddIfNotPresent(const T& item) {
        Node<T>* parent = &nilInstance;
        Node<T>** link = &root;
        while (!(*link)->IsNil()) {
            parent = *link;
            const int order = Comparer(item, parent->Item);
            if (order == 0) return false;
            link = order < 0 ? &parent->Left : &parent->Right;
        }
        Node<T>* node = *link = NewNode({item, &nilInstance, &nilInstance, parent, RBColor::RED});
        AddToCounts(node, 1);
        Balance(node);
        return true;
    }

    bool Remove(const T& item) {
        Node<T>* node = Search(item);
        if (node->IsNil()) return false;
        Unlink(node);
        *node = {};
        spareNodes.push_back(node);
        return true;
    }

    void Clear() {
        root = &nilInstance;
        nodes.clear();
        spareNodes.clear();
    }

    const Comparison Comparer;

private:
    /// `&Node::Left` or `&Node::Right`. With it each case and its mirror image are the same code.
    using Side = Node<T>* Node<T>::*;

    static Side Opposite(Side side) {
        return side == &Node<T>::Left ? &Node<T>::Right : &Node<T>::Left;
    }

    static Side SideOf(const Node<T>* node) {
        return node == node->Parent->Left ? &Node<T>::Left : &Node<T>::Right;
    }

    static Node<T>* Outermost(Node<T>* node, Side side) {
        while (!node->IsNil() && !(node->*side)->IsNil()) node = node->*side;
        return node;
    }

    static Node<T>* Minimum(Node<T>* node) { return Outermost(node, &Node<T>::Left); }

    static void AddToCounts(Node<T>* node, int change) {
        for (; !node->IsNil(); node = node->Parent) node->Count += change;
    }

    Node<T>* NewNode(Node<T> value) {
        if (spareNodes.empty()) return &nodes.emplace_back(std::move(value));
        Node<T>* node = spareNodes.back();
        spareNodes.pop_back();
        return &(*node = std::move(value));
    }

    /// The sentinel gets a parent too: `DeleteBalance` climbs from it.
    void Transplant(Node<T>* old, Node<T>* replacement) {
        (old->Parent->IsNil() ? root : old->Parent->*SideOf(old)) = replacement;
        replacement->Parent = old->Parent;
    }

    /// Moves `node` down to that side, and its child on the other side up.
    void Rotate(Node<T>* node, Side side) {
        const Side other = Opposite(side);
        Node<T>* riser = node->*other;
        node->*other = riser->*side;
        if (!(node->*other)->IsNil()) (node->*other)->Parent = node;
        Transplant(node, riser);
        riser->*side = node;
        node->Parent = riser;
        riser->Count = node->Count;
        node->Count = node->Left->Count + node->Right->Count + 1;
    }

    void Balance(Node<T>* node) {
        while (node->Parent->IsRed()) {
            Node<T>* grandparent = node->Parent->Parent;
            const Side side = SideOf(node->Parent);
            Node<T>* uncle = grandparent->*Opposite(side);
            if (uncle->IsRed()) {
                node->Parent->MarkBlack();
                uncle->MarkBlack();
                grandparent->MarkRed();
                node = grandparent;
                continue;
            }
            if (SideOf(node) != side) {
                node = node->Parent;
                Rotate(node, side);
            }
            node->Parent->MarkBlack();
            grandparent->MarkRed();
            Rotate(grandparent, Opposite(side));
        }
        root->MarkBlack();
    }

    void Unlink(Node<T>* node) {
        // A node with two children is replaced by its successor, whose place is given up instead.
        const bool isFork = !node->Left->IsNil() && !node->Right->IsNil();
        Node<T>* leaver = isFork ? Minimum(node->Right) : node;
        Node<T>* heir = leaver->Left->IsNil() ? leaver->Right : leaver->Left;
        const bool lostBlack = leaver->IsBlack();

        AddToCounts(leaver, -1);
        Transplant(leaver, heir);
        if (isFork) TakePlaceOf(node, leaver);
        if (lostBlack) DeleteBalance(heir);
    }

    void TakePlaceOf(Node<T>* old, Node<T>* successor) {
        Transplant(old, successor);
        for (const Side side : {&Node<T>::Left, &Node<T>::Right}) {
            Node<T>* child = successor->*side = old->*side;
            child->Parent = successor;
        }
        successor->Color = old->Color;
        successor->Count = old->Count;
    }

    void DeleteBalance(Node<T>* node) {
        while (node != root && node->IsBlack()) {
            Node<T>* parent = node->Parent;
            const Side near = SideOf(node);
            const Side far = Opposite(near);
            Node<T>* sibling = parent->*far;
            if (sibling->IsRed()) {
                sibling->MarkBlack();
                parent->MarkRed();
                Rotate(parent, near);
                sibling = parent->*far;
            }
            if (sibling->Left->IsBlack() && sibling->Right->IsBlack()) {
                sibling->MarkRed();
                node = parent;
                continue;
            }
            if ((sibling->*far)->IsBlack()) {
                (sibling->*near)->MarkBlack();
                sibling->MarkRed();
                Rotate(sibling, far);
                sibling = parent->*far;
            }
            sibling->Color = parent->Color;
            parent->MarkBlack();
            (sibling->*far)->MarkBlack();
            Rotate(parent, near);
            node = root;
        }
        node->MarkBlack();
    }

    NilNode<T> nilInstance;
    Node<T>* root = &nilInstance;
    /// Owns the nodes; a deque never moves them.
    std::deque<Node<T>> nodes;
    std::vector<Node<T>*> spareNodes;
};

}  // namespace huevella
