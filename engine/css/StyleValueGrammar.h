// CSSCheckNode: one node of a value grammar, a small tree that the checker
// matches the value tokens against with backtracking (StyleValueGrammar.cpp).
// A node owns its keyword and both children; the checker owns the two
// background-position trees it builds on first use.
#pragma once

#include <memory>
#include <string>

class CSSCheckNode {
public:
    enum Kind : unsigned {
        CHECKNODE_SEQUENCE = 1,
        // first or second, the one that reads further (a tie: first).
        CHECKNODE_ALTERNATIVE = 2,
        // first, second, or both in either order.
        CHECKNODE_ONEORBOTH = 3,
        CHECKNODE_LENGTH = 10,
        CHECKNODE_PERCENTAGE = 11,
        CHECKNODE_KEYWORD = 12,
    };

    explicit CSSCheckNode(unsigned nodeKind) : kind(nodeKind) {}
    CSSCheckNode(unsigned nodeKind, std::unique_ptr<CSSCheckNode> a, std::unique_ptr<CSSCheckNode> b)
        : first(std::move(a)), second(std::move(b)), kind(nodeKind)
    {
    }

    // Nodes in this tree, this one included.
    unsigned size() const { return 1 + (first ? first->size() : 0) + (second ? second->size() : 0); }

    std::u16string keyword;
    // How often the node must and may match in a row; -1: without limit.
    int minCount = 1;
    int maxCount = 1;
    std::unique_ptr<CSSCheckNode> first;
    std::unique_ptr<CSSCheckNode> second;
    unsigned kind;
};
