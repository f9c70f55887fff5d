/*
 * Builds the graph of use cases that the tests walk through, with the numbers of the modules each
 * node writes. Short patterns are expanded to full names; the links between nodes are made first
 * and the writes noted afterwards, as noting needs nodes that exist. A node may hang under several
 * parents, so it can be reached by several paths. all_nodes() lists each node once, and
 * all_walks() lists the paths from the root, both built on first use and kept until the program
 * ends.
 */
#include "support/graph.h"

#include <map>
#include <sstream>

namespace pq::test {
namespace {

using Words = std::vector<std::string>;

// Words are separated by spaces; "a_{b,c}" stands for "a_b a_c".
Words expand(const std::string& pattern) {
    // A word with braces is replaced by one word per choice, and each of these is expanded again
    // for the groups further right. "{a,b}_{c,d}" thus gives a_c, a_d, b_c, b_d, in that order.
    Words words;
    std::istringstream stream(pattern);
    for (std::string word; stream >> word;) {
        const size_t open = word.find('{');
        if (open == std::string::npos) {
            words.push_back(word);
            continue;
        }
        // The first closing brace ends the group, so groups cannot nest, and each opening brace
        // needs a closing one: without it the recursion would not end.
        const size_t close = word.find('}');
        std::istringstream choices(word.substr(open + 1, close - open - 1));
        // An empty choice drops the group: "x{,face}" gives x and xface. It must not come last,
        // because getline yields nothing after a final comma.
        for (std::string choice; std::getline(choices, choice, ',');) {
            const Words more = expand(word.substr(0, open) + choice + word.substr(close + 1));
            words.insert(words.end(), more.begin(), more.end());
        }
    }
    return words;
}

// Owns the nodes. They point to each other, which works because a std::map does not move its
// elements when others are inserted. A copy of the graph would have children that still point into
// the original.
class Graph {
public:
    // The links have to come before the notes: writes() looks nodes up with at(), which throws for
    // a use case that no link has created.
    Graph() {
        // The root has the empty use case. Making it here also sets the one module it writes.
        node("").writes = {54};
        link_capture_and_preview();
        link_video();
        note_capture_and_preview_writes();
        note_video_writes();
    }

    const std::map<std::string, Node>& nodes() const { return nodes_; }

private:
    Node& node(const std::string& use_case) {
        // try_emplace leaves an existing node as it is, so asking again for a name returns the
        // node with its children and writes intact.
        return nodes_.try_emplace(use_case, Node{use_case, {}, {}}).first->second;
    }

    // Nodes that hang under the node in whose namespace they live.
    void add(const std::string& pattern) {
        for (const std::string& child : expand(pattern)) {
            // The parent is the name up to the last underscore: capture_standard_xothers hangs
            // under capture_standard. A name without an underscore, such as video, hangs under the
            // root.
            const size_t cut = child.rfind('_');
            node(child.substr(0, cut == std::string::npos ? 0 : cut))
                .children.push_back(&node(child));
        }
    }

    void link(const std::string& parents, const std::string& children) {
        // Every parent gets every child, and all of them point to the same child node. Parents
        // must exist already, or at() throws; a missing child is created.
        for (const std::string& parent : expand(parents)) {
            for (const std::string& child : expand(children)) {
                nodes_.at(parent).children.push_back(&node(child));
            }
        }
    }

    void writes(const std::string& pattern, const std::vector<int>& modules) {
        for (const std::string& use_case : expand(pattern)) {
            // Numbers are appended, so several calls add up: preview_thirdparty gets 16 and 26
            // from one and 51, 57 and 66 from another. Nothing removes duplicates.
            std::vector<int>& known = nodes_.at(use_case).writes;
            known.insert(known.end(), modules.begin(), modules.end());
        }
    }

    void link_capture_and_preview() {
        const std::string modes =
            "{aperture,flash,highres,panorama,professional,quad,stagger2exp,staggerlong,standard,"
            "supernight,timelapse}";
        const std::string families = "{realityothers,realityportrait,xothers,xportrait}";
        add("capture preview {capture,preview}_" + modes + " preview_scanmode");
        add("{capture,preview}_{portraitmode,thirdparty,thirdparty_greaterthan2k}");
        add("preview_thirdparty_scan");
        add("capture_thirdparty_greaterthan2k_{mfnr,portrait3rd,portrait3rd_mfnr}");
        // The eleven modes and portraitmode share the same four family nodes. These are created
        // here, under the name of the standard mode, whichever mode leads to them.
        link("capture_portraitmode capture_" + modes, "capture_standard_" + families);
        link("preview_scanmode preview_" + modes, "preview_standard_" + families);
        link("preview_portraitmode", "preview_standard_{realityothers,xportrait}");

        // Six names with and without "face" and one for yuv make 13 leaves. The space at the end
        // of the second literal keeps the last two patterns from running together.
        const std::string leaves =
            "capture_standard_realityothers_landscape_{airawhdrp,airawhdrplite,airawhdrpquard,"
            "airawhdrplitequard,airawpsf,airawzoom}{,face} "
            "capture_standard_realityothers_landscape_yuv";
        for (const std::string scenes : {
                 "realityothers_{colorcheck,landscape,moon,text}",
                 "realityothers_{smooth,vivid}{flower,greenplant,others}",
                 "realityportrait_{groupportrait,portrait}",
                 "xothers_{,smooth,vivid}{bluesky,food,night,sunset,supernight}",
                 "xportrait_{,smooth,vivid}{groupportrait,portrait}",
             }) {
            // add() must run before link(), which expects the capture scenes to exist. Each
            // capture scene then leads to the same 13 leaves, although their names speak of
            // landscape.
            add("{capture,preview}_standard_" + scenes);
            link("capture_standard_" + scenes, leaves);
        }
        add("capture_standard_xothers_{,smooth,vivid}pet");
        link("capture_standard_xothers_{,smooth,vivid}pet", leaves);
        add("preview_standard_realityothers_landscape_yuv");
    }

    void link_video() {
        // These eleven nodes are used twice, first as children to add and further down as parents
        // to link.
        const std::string styled_modes =
            "video_standardvideo_{aperture,dualvideo,macroshot,professional,slowmotion,smartcamera,"
            "superslowmotion} video_{hdrvivid,standardvideo}_{stagger2exp,standard}";
        const std::string scenes = "{tripod,tripodportrait,video4k,videoportrait4k}";
        add("video video_{hdrvivid,standardvideo} " + styled_modes);
        add("video_standardvideo_{colorcheck,thirdparty} video_hdrvivid_macroshot{,_video4k}");
        add("video_{hdrvivid,standardvideo}_{stagger2exp,standard}_portrait");
        add("video_{hdrvivid,standardvideo}_{stagger2exp,standard}_" + scenes);
        add("video_{hdrvivid,standardvideo}_standard_standardispnn");
        // The HDR modes lead to the styled nodes of standard video too, so a walk that starts with
        // video_hdrvivid can end on a node named after video_standardvideo.
        link(styled_modes,
             "video_standardvideo_standard_{smooth,vivid}{4k,others,portrait,portrait4k}");
        link("video_hdrvivid_macroshot", "video_standardvideo_standard_{smooth,vivid}{4k,others}");
        link("video_standardvideo_standard_{portrait,standardispnn}",
             "video_standardvideo_standard_standardispnn_ispnn");
        link("video_{standardvideo_standard,standardvideo_stagger2exp,hdrvivid_stagger2exp}_" +
                 scenes,
             "video_standardvideo_standard_video4k_ispnn");
        // The scenes extend the last word of the pattern only. Together there are six parents for
        // one ispnn node.
        link("video_hdrvivid_standard_{portrait,standardispnn} video_hdrvivid_standard_" + scenes,
             "video_hdrvivid_standard_standardispnn_ispnn");
    }

    void note_capture_and_preview_writes() {
        writes("capture preview", {0, 6, 13, 14, 19, 28, 29, 34, 37, 43, 51, 54, 57, 65});
        writes("capture", {23});
        writes("preview", {52, 62, 66});
        writes("{capture,preview}_stagger2exp", {0, 13});
        writes("{capture,preview}_thirdparty", {16, 26});
        writes("capture_{highres,quad} preview_thirdparty_greaterthan2k", {57});
        writes("capture_professional", {19, 57, 65});
        writes("capture_thirdparty_greaterthan2k_{,portrait3rd_}mfnr", {52});
        writes("preview_{highres,supernight,thirdparty_scan,standard_realityothers_moon}", {0});
        writes("preview_quad", {37});
        writes("preview_stagger2exp", {38});
        writes("preview_thirdparty", {51, 57, 66});

        const std::string leaf = "capture_standard_realityothers_landscape_airaw";
        // Ten of the twelve airaw leaves are named here and psfface follows. The leaf airawpsf
        // gets no writes.
        writes(leaf + "{hdrp,hdrplite,hdrpquard,hdrplitequard,zoom}{,face}", {57, 65});
        writes(leaf + "psfface", {57});

        for (const std::string styled : {
                 "realityothers_{smooth,vivid}{flower,greenplant,others}",
                 "xothers_{smooth,vivid}{bluesky,food,night,sunset,supernight}",
                 "xportrait_{smooth,vivid}{groupportrait,portrait}",
             }) {
            writes("{capture,preview}_standard_" + styled, {17, 26});
            // Module 3 is noted for preview alone, while the line above covers capture as well.
            writes("preview_standard_" + styled, {3});
        }
        const std::string both = "{capture,preview}_standard_";
        writes(both + "realityothers_{smooth,vivid}{flower,greenplant}", {27});
        writes(both + "realityothers_{smooth,vivid}others", {27, 28});
        writes(both + "xothers_{smooth,vivid}{bluesky,sunset}", {27, 28});
        writes(both + "xothers_smooth{food,night,supernight}", {27});
        writes(both + "xportrait_smooth{groupportrait,portrait}", {27});
        // The pet scenes are written out because `both` would also name preview nodes for them,
        // which do not exist, and at() would throw.
        writes("capture_standard_xothers_smoothpet", {17, 26, 27});
        writes("capture_standard_xothers_vividpet", {17, 26});
        writes("preview_standard_xothers_{bluesky,food,night,sunset,supernight}", {17});
        writes("preview_standard_xportrait_{groupportrait,portrait}", {17});
        writes("preview_standard_{realityportrait,xportrait}", {26});
    }

    void note_video_writes() {
        writes("video", {6, 43});
        // The empty choice stands for the two base nodes. The stagger2exp nodes below them write
        // the same eight modules again.
        writes("video_{hdrvivid,standardvideo}{,_stagger2exp}", {0, 13, 19, 51, 52, 57, 62, 65});
        writes("video_{hdrvivid,standardvideo}",
               {1, 4, 14, 23, 28, 29, 30, 31, 37, 38, 40, 44, 47, 54, 66, 67});
        writes("video_hdrvivid", {15, 27, 46});
        writes("video_standardvideo", {16, 48});
        writes("video_standardvideo_stagger2exp", {23});
        writes("video_standardvideo_aperture", {0, 6});
        writes("video_standardvideo_thirdparty", {0, 54});
        writes("video_standardvideo_{stagger2exp,standard}_portrait", {26});
        writes("video_standardvideo_standard_{smooth,vivid}{4k,others,portrait,portrait4k}",
               {17, 26, 27});
        writes(
            "video_standardvideo_standard_{standardispnn,video4k}_ispnn "
            "video_hdrvivid_standard_standardispnn_ispnn",
            {19, 37, 40, 44, 51, 52, 57, 59, 62, 65});
    }

    std::map<std::string, Node> nodes_;
};

// Goes depth first and puts each walk before its extensions. A node with two parents appears once
// for each path that reaches it. The given walk must hold at least one node, and the graph must
// have no cycle, or the recursion would not end.
void add_walks_below(const Walk& walk, std::vector<Walk>& walks) {
    for (const Node* child : walk.nodes.back()->children) {
        Walk longer = walk;
        // The name is joined from the keys along the path, so it can differ from the use case of
        // the node at its end.
        longer.use_case = extended(walk.use_case, child->key());
        longer.nodes.push_back(child);
        walks.push_back(longer);
        // Passes the local walk and not walks.back(), since the vector may move its elements while
        // the recursion adds to it.
        add_walks_below(longer, walks);
    }
}

}

std::string extended(const std::string& use_case, const std::string& key) {
    // Below the root there is nothing to put before the underscore, so the key stands alone.
    return use_case.empty() ? key : use_case + "_" + key;
}

const std::vector<const Node*>& all_nodes() {
    // Must be declared before the list, which is filled from it. As a static it outlives the call,
    // so the pointers handed out stay valid.
    static const Graph graph;
    static const auto nodes = [] {
        std::vector<const Node*> list;
        for (const auto& [use_case, node] : graph.nodes()) {
            list.push_back(&node);
        }
        return list;
    }();
    return nodes;
}

const std::vector<Walk>& all_walks() {
    static const auto walks = [] {
        std::vector<Walk> list;
        // The map sorts by use case and the empty one comes first, so front() is the root. The
        // root's own walk is the starting point and is not part of the list.
        add_walks_below({"", {all_nodes().front()}}, list);
        return list;
    }();
    return walks;
}

}
