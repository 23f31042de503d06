#pragma once

#include <QByteArray>

#include <vector>

class KeywordMatch;
class TreeItem;

// The nodes of a tree in the order a walk visits them (each before its children), with where
// each one's subtree ends, its name in lower case and whether the filter hides it. A filter
// keystroke matches and walks these arrays instead of every node, whose memory lies
// scattered over the heap; only nodes whose hidden state changes are written.
//
// A rebuild that adds each node after its parent and before the next sibling's subtree fills
// the index as it adds, while each name is at hand; any other change leaves it to Build.
class TreeFilterIndex
{
public:
    // Reads every node below root (not root itself).
    void Build(const TreeItem* root);
    void Clear();
    bool IsBuilt() const { return m_built; }

    // While a rebuild adds the nodes: Added for each node, Removed for a node taken out
    // again; EndAdding makes the index, or leaves it unbuilt when the order did not allow.
    void BeginAdding(const TreeItem* root);
    void Added(const TreeItem* node, const TreeItem* parent);
    void Removed(const TreeItem* node);
    void EndAdding();

    int Size() const { return int(m_nodes.size()); }
    TreeItem* Node(int at) const { return m_nodes[size_t(at)]; }
    // One past the last node of the subtree at at.
    int End(int at) const { return m_end[size_t(at)]; }
    bool Hidden(int at) const { return m_hidden[size_t(at)] != 0; }
    void SetHidden(int at, bool hidden) { m_hidden[size_t(at)] = hidden; }
    // Every node shown, as the model's nodes are after their hidden marks were cleared.
    void ShowAll();
    // Where node stands, or -1.
    int Find(const TreeItem* node) const;
    // Sets matched[at] for the nodes in [first, last) whose name contains the keyword, and
    // clears it for the others; matched holds Size() entries.
    void Match(const KeywordMatch& keyword, int first, int last, std::vector<char>& matched) const;

private:
    void append(const TreeItem* node);
    void appendName(int at, const TreeItem* node);
    void abandon();
    // Names changed after their nodes were added (counts appended to them, say) are read again.
    void rereadNames();

    std::vector<TreeItem*> m_nodes;
    std::vector<int> m_end;
    std::vector<char> m_hidden;
    // The lower-case names, each ended by a null character, and where each starts (one
    // more entry, the text's end): a byte a character, since a quick keyword is all ASCII and
    // no other character can match it. A name only full case folding compares has no text
    // here and stands in m_folded, matched on the node's own name.
    QByteArray m_text;
    std::vector<int> m_textAt;
    std::vector<int> m_folded;
    bool m_built = false;

    // While adding: the text each name was read from (null: read it again at the end), and
    // the nodes whose subtrees are still open, innermost last.
    std::vector<const void*> m_nameData;
    std::vector<int> m_open;
    const TreeItem* m_root = nullptr;
    bool m_adding = false;
};
