// The scene graph as the tests expect it, written down independently of the nodes.
#pragma once

#include <string>
#include <vector>

namespace pq::test {

// The use case with one more key.
std::string extended(const std::string& use_case, const std::string& key);

struct Node {
    // The use case that spells the node's own namespace; empty for the k412 node.
    std::string use_case;
    std::vector<int> writes;
    std::vector<const Node*> children;

    std::string key() const { return use_case.substr(use_case.rfind('_') + 1); }
};

// Every node below the root; the k412 node comes first.
const std::vector<const Node*>& all_nodes();

// A use case in which every key is known, and its nodes from k412 down.
struct Walk {
    std::string use_case;
    std::vector<const Node*> nodes;
};

const std::vector<Walk>& all_walks();

}
