#include "tree/tree_filter_index.h"

#include "tree/keyword_match.h"
#include "tree/tree_item.h"

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

const void* nameData(const TreeItem* node)
{
    return const_cast<QString&>(node->bean.name).data_ptr();
}

// The first place of needle in [from, end), or null. Candidates are the places whose first
// and last characters both match, sixteen at a time, so that the text streams through.
const char* findIn(const char* from, const char* end, const QByteArray& needle)
{
    const size_t n = size_t(needle.size());
    if (n == 0 || size_t(end - from) < n)
        return n == 0 ? from : nullptr;
    if (n == 1)
        return static_cast<const char*>(memchr(from, needle.at(0), size_t(end - from)));
    const char* key = needle.constData();
    const char* p = from;
#ifdef __SSE2__
    const __m128i first = _mm_set1_epi8(key[0]);
    const __m128i last = _mm_set1_epi8(key[n - 1]);
    for (; p + n - 1 + 16 <= end; p += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + n - 1));
        unsigned mask = unsigned(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, last))));
        while (mask) {
            const int bit = __builtin_ctz(mask);
            if (memcmp(p + bit + 1, key + 1, n - 2) == 0)
                return p + bit;
            mask &= mask - 1;
        }
    }
#endif
    for (; p + n <= end; ++p) {
        if (*p == key[0] && memcmp(p, key, n) == 0)
            return p;
    }
    return nullptr;
}

} // namespace

void TreeFilterIndex::Clear()
{
    m_nodes.clear();
    m_end.clear();
    m_hidden.clear();
    m_text.clear();
    m_textAt.clear();
    m_folded.clear();
    m_nameData.clear();
    m_open.clear();
    m_built = false;
    m_adding = false;
}

void TreeFilterIndex::appendName(int at, const TreeItem* node)
{
    m_textAt.push_back(m_text.size());
    if (KeywordMatch::AppendLowerAscii(node->bean.name, m_text))
        m_text.append('\0');
    else
        m_folded.push_back(at);
}

void TreeFilterIndex::append(const TreeItem* node)
{
    const int at = Size();
    m_nodes.push_back(const_cast<TreeItem*>(node));
    m_end.push_back(at + 1);
    m_hidden.push_back(node->m_hidden);
    appendName(at, node);
}

void TreeFilterIndex::Build(const TreeItem* root)
{
    Clear();
    m_built = true;
    if (!root)
        return;
    // Depth first without recursion; the next siblings' memory is asked for ahead.
    struct Level
    {
        const QList<TreeItem*>* children;
        int next;
        int at; // the parent's entry, -1 for root
    };
    std::vector<Level> stack{{&root->m_children, 0, -1}};
    while (!stack.empty()) {
        Level& level = stack.back();
        const QList<TreeItem*>& children = *level.children;
        if (level.next >= children.size()) {
            if (level.at >= 0)
                m_end[size_t(level.at)] = Size();
            stack.pop_back();
            continue;
        }
        const int i = level.next++;
        if (i + 4 < children.size())
            __builtin_prefetch(children.at(i + 4));
        const TreeItem* node = children.at(i);
        append(node);
        if (node->hasChildren())
            stack.push_back({&node->m_children, 0, Size() - 1});
    }
    m_textAt.push_back(m_text.size());
}

void TreeFilterIndex::BeginAdding(const TreeItem* root)
{
    Clear();
    m_root = root;
    m_adding = true;
}

void TreeFilterIndex::Added(const TreeItem* node, const TreeItem* parent)
{
    if (!m_adding) {
        Clear(); // given up, or built while the rebuild ran: Build reads the tree again
        return;
    }
    // The parent is the node added last or one of its ancestors; the subtrees in between end.
    while (!m_open.empty() && m_nodes[size_t(m_open.back())] != parent) {
        m_end[size_t(m_open.back())] = Size();
        m_open.pop_back();
    }
    if (m_open.empty() && parent != m_root) {
        abandon();
        return;
    }
    const int at = Size();
    append(node);
    // The name is compared by its text at the end; the node's pinyin keeps that text alive,
    // so a changed name cannot have the same address. Without it the name is read again.
    m_nameData.push_back(node->bean.name.isSharedWith(node->m_pinyinOf) ? nameData(node) : nullptr);
    m_open.push_back(at);
}

void TreeFilterIndex::Removed(const TreeItem* node)
{
    if (!m_adding) {
        Clear();
        return;
    }
    // A node is mostly taken out right after its subtree was added: the index's tail.
    for (size_t k = m_open.size(); k-- > 0;) {
        const int at = m_open[k];
        if (m_nodes[size_t(at)] != node)
            continue;
        m_open.resize(k);
        m_nodes.resize(size_t(at));
        m_end.resize(size_t(at));
        m_hidden.resize(size_t(at));
        m_nameData.resize(size_t(at));
        m_text.truncate(m_textAt[size_t(at)]);
        m_textAt.resize(size_t(at));
        m_folded.erase(std::lower_bound(m_folded.begin(), m_folded.end(), at), m_folded.end());
        return;
    }
    abandon();
}

void TreeFilterIndex::abandon()
{
    Clear(); // Build reads the tree when a keystroke needs it
}

void TreeFilterIndex::EndAdding()
{
    if (!m_adding)
        return;
    for (const int at : m_open)
        m_end[size_t(at)] = Size();
    m_open.clear();
    m_textAt.push_back(m_text.size());
    rereadNames();
    m_nameData.clear();
    m_nameData.shrink_to_fit();
    m_adding = false;
    m_built = true;
}

void TreeFilterIndex::rereadNames()
{
    const int size = Size();
    int changed = 0;
    for (; changed < size; ++changed) {
        if (changed + 16 < size)
            __builtin_prefetch(m_nodes[size_t(changed) + 16]);
        if (nameData(m_nodes[size_t(changed)]) != m_nameData[size_t(changed)])
            break;
    }
    if (changed == size)
        return;
    // From the first changed name on, the text is made again.
    const QByteArray old = m_text;
    const std::vector<int> oldAt = m_textAt;
    m_text.truncate(oldAt[size_t(changed)]);
    m_textAt.resize(size_t(changed));
    m_folded.erase(std::lower_bound(m_folded.begin(), m_folded.end(), changed), m_folded.end());
    for (int at = changed; at < size; ++at) {
        if (at + 16 < size)
            __builtin_prefetch(m_nodes[size_t(at) + 16]);
        const TreeItem* node = m_nodes[size_t(at)];
        const int from = oldAt[size_t(at)];
        const int length = oldAt[size_t(at) + 1] - from;
        if (nameData(node) == m_nameData[size_t(at)] && length > 0) {
            m_textAt.push_back(m_text.size());
            m_text.append(old.constData() + from, length);
        } else {
            appendName(at, node);
        }
    }
    m_textAt.push_back(m_text.size());
}

void TreeFilterIndex::ShowAll()
{
    std::fill(m_hidden.begin(), m_hidden.end(), char(0));
}

int TreeFilterIndex::Find(const TreeItem* node) const
{
    const auto it = std::find(m_nodes.begin(), m_nodes.end(), node);
    return it == m_nodes.end() ? -1 : int(it - m_nodes.begin());
}

void TreeFilterIndex::Match(const KeywordMatch& keyword,
                            int first,
                            int last,
                            std::vector<char>& matched) const
{
    if (first >= last)
        return;
    char* out = matched.data();
    if (keyword.IsEmpty()) {
        std::fill(out + first, out + last, char(1));
        return;
    }
    std::fill(out + first, out + last, char(0));
    const QString& lower = keyword.LowerKeyword();
    if (lower.isNull()) {
        // A keyword only full case folding compares: each name itself.
        for (int at = first; at < last; ++at)
            out[at] = keyword.In(m_nodes[size_t(at)]->bean.name);
        return;
    }
    // One search along the text; after a match it goes on at the next name.
    const QByteArray needle = lower.toLatin1();
    const char* text = m_text.constData();
    const char* end = text + m_textAt[size_t(last)];
    const char* from = text + m_textAt[size_t(first)];
    int at = first;
    while (const char* hit = findIn(from, end, needle)) {
        const int found = int(hit - text);
        while (m_textAt[size_t(at) + 1] <= found)
            ++at;
        const int nameEnd = m_textAt[size_t(at) + 1] - 1;
        if (found + needle.size() <= nameEnd) {
            out[at] = 1;
            from = text + nameEnd + 1;
        } else {
            from = hit + 1; // across the end of a name
        }
    }
    const auto foldedFirst = std::lower_bound(m_folded.begin(), m_folded.end(), first);
    for (auto it = foldedFirst; it != m_folded.end() && *it < last; ++it)
        out[*it] = keyword.In(m_nodes[size_t(*it)]->bean.name);
}
