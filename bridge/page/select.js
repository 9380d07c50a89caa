// Selection, its rectangles, find and marks.

function selection() {
    return window.getSelection();
}

function currentRange() {
    const s = selection();
    return s && s.rangeCount ? s.getRangeAt(0) : null;
}

// A boundary from a node, a position type and an offset; null for a type out of range.
function boundary(node, type, offset) {
    switch (type) {
        case 1: return [node, Math.max(0, Math.min(offset, nodeLength(node)))];
        case 2: return [node, 0];
        case 3: return [node, nodeLength(node)];
        case 4: return node.parentNode ? [node.parentNode, index(node)] : null;
        case 5: return node.parentNode ? [node.parentNode, index(node) + 1] : null;
        default: return null;
    }
}

function select(range, node) {
    const s = selection();
    s.removeAllRanges();
    s.addRange(range);
    events.selectedNode = node || null;
    return 1;
}

function selectBoundaries(start, end) {
    if (!start || !end) return 0;
    const s = selection();
    s.removeAllRanges();
    s.setBaseAndExtent(start[0], start[1], end[0], end[1]);
    events.selectedNode = null;
    return 1;
}

function selectContents(node) {
    const range = document.createRange();
    range.selectNodeContents(node);
    return select(range);
}

function selectedType() {
    const range = currentRange();
    if (!range) return 0;
    if (events.selectedNode) return 1;
    return range.collapsed ? 3 : 4;
}

// The boundary the selector names: 1 the start, 0 the end.
function selectedBoundary(selector) {
    const range = currentRange();
    if (!range) return null;
    return selector === 1 ? describeBoundary(range.startContainer, range.startOffset)
                          : describeBoundary(range.endContainer, range.endOffset);
}

function textNodesOf(range) {
    const nodes = [];
    const root = range.commonAncestorContainer;
    if (root.nodeType === 3) return [root];
    const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
    for (let n = walker.nextNode(); n; n = walker.nextNode()) if (range.intersectsNode(n)) nodes.push(n);
    return nodes;
}

function isVerticalText(node) {
    const e = elementOf(node);
    return !!e && /^vertical/.test(getComputedStyle(e).writingMode);
}

// The selection's boxes in document coordinates: kind 1 one per line (per text node, then merged), kind 0
// the range's own boxes.
function selectionBoxes(kind) {
    const range = currentRange();
    if (!range || range.collapsed) return [];
    const boxes = [];
    if (kind !== 1) {
        for (const r of range.getClientRects()) if (r.width > 0 && r.height > 0) boxes.push(docRect(r));
        return boxes;
    }
    const nodes = textNodesOf(range);
    if (!nodes.length) return [H.roundRect(docRect(range.getBoundingClientRect()))];
    const part = document.createRange();
    for (const node of nodes) {
        part.setStart(node, node === range.startContainer ? range.startOffset : 0);
        part.setEnd(node, node === range.endContainer ? range.endOffset : node.length);
        for (const r of part.getClientRects()) if (r.width > 0 && r.height > 0) boxes.push(docRect(r));
    }
    return H.mergeLineRects(boxes, isVerticalText(nodes[0])).map(H.roundRect);
}

// ---- Rendered text, for find ----
const SKIPPED = new Set(['script', 'style', 'noscript', 'template', 'head', 'title']);

function renderedText(root) {
    const nodes = [];
    const starts = [];
    let text = '';
    const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT, {
        acceptNode(node) {
            for (let e = node.parentElement; e && e !== root; e = e.parentElement)
                if (SKIPPED.has(e.localName)) return NodeFilter.FILTER_REJECT;
            return NodeFilter.FILTER_ACCEPT;
        },
    });
    for (let n = walker.nextNode(); n; n = walker.nextNode()) {
        nodes.push(n);
        starts.push(text.length);
        text += n.data;
    }
    return {nodes, starts, text};
}

function positionOf(flat, offset, atEnd) {
    let lo = 0;
    let hi = flat.nodes.length - 1;
    while (lo < hi) {
        const mid = (lo + hi + 1) >> 1;
        if (flat.starts[mid] < offset || (!atEnd && flat.starts[mid] === offset)) lo = mid;
        else hi = mid - 1;
    }
    return [flat.nodes[lo], offset - flat.starts[lo]];
}

function rangeOf(flat, start, length) {
    const range = document.createRange();
    const a = positionOf(flat, start, false);
    const b = positionOf(flat, start + length, true);
    range.setStart(a[0], a[1]);
    range.setEnd(b[0], b[1]);
    return range;
}

const find = {area: null, marks: []};

function searchRoot() {
    return find.area || body() || document.documentElement;
}

function offsetInFlat(flat, node, offset) {
    const i = flat.nodes.indexOf(node);
    if (i >= 0) return flat.starts[i] + offset;
    // An element boundary: the length of the text before it.
    const probe = document.createRange();
    probe.setStart(node, offset);
    let count = 0;
    for (let k = 0; k < flat.nodes.length; k++) {
        if (probe.comparePoint(flat.nodes[k], flat.nodes[k].length) > 0) break;
        count = flat.starts[k] + flat.nodes[k].length;
    }
    return count;
}

Object.assign(O, {
    selectedType: () => selectedType(),
    selectedNode: () => {
        if (events.selectedNode) return ref(events.selectedNode);
        const b = selectedBoundary(1);
        return b ? ref(b[0]) : 0;
    },
    selectedList: () => {
        const start = selectedBoundary(1);
        const end = selectedBoundary(0);
        return start ? ref([start[0], end[0]]) : 0;
    },
    positionType: (selector) => {
        const b = selectedBoundary(selector);
        return b ? b[1] : 0;
    },
    positionOffset: (selector) => {
        const b = selectedBoundary(selector);
        return b ? b[2] : -1;
    },
    selectNode: (id) => {
        const node = obj(id);
        const range = document.createRange();
        range.selectNode(node);
        return select(range, node);
    },
    selectCaret: (id, type, offset) => {
        const b = boundary(obj(id), type, offset);
        return selectBoundaries(b, b);
    },
    selectRange: (a, ta, oa, b, tb, ob) => selectBoundaries(boundary(obj(a), ta, oa), boundary(obj(b), tb, ob)),
    selectAll: () => selectContents(body() || document.documentElement),
    selectContents: (id) => selectContents(obj(id)),
    deselectNode: (id) => {
        const range = currentRange();
        if (!range || !range.intersectsNode(obj(id))) return 0;
        selection().removeAllRanges();
        events.selectedNode = null;
        return 1;
    },
    clearSelection: () => {
        selection().removeAllRanges();
        events.selectedNode = null;
        return 1;
    },
    selectedText: () => (selectedType() === 4 ? selection().toString() : ''),
    selectableNode: () => ref(events.selectedNode),
    caretSide: (right) => {
        const range = currentRange();
        if (!range || !range.collapsed) return 0;
        const node = range.startContainer;
        const offset = range.startOffset;
        if (node.nodeType === 3) {
            if (right ? offset < node.length : offset > 0) return ref(node);
            return ref(right ? nextInOrder(node) : node.previousSibling || node.parentNode);
        }
        return ref(right ? node.childNodes[offset] || null : node.childNodes[offset - 1] || null);
    },
    byDragging: () => (events.mouseDown && selectedType() === 4 ? 1 : 0),
    noSelectionArea: (id) => {
        const e = elementOf(obj(id));
        return e && getComputedStyle(e).userSelect === 'none' ? 1 : 0;
    },
    intersected: (id) => {
        const r = nodeRect(obj(id));
        const found = [];
        for (const e of (body() || document.documentElement).getElementsByTagName('*')) {
            if (e === obj(id) || e.contains(obj(id)) || obj(id).contains(e)) continue;
            const b = docRect(e.getBoundingClientRect());
            if (b[0] < r[2] && r[0] < b[2] && b[1] < r[3] && r[1] < b[3]) found.push(e);
        }
        return ref(found);
    },
    underMouse: () => {
        const p = document.caretRangeFromPoint(events.mouse[0], events.mouse[1]);
        if (!p) return null;
        const b = describeBoundary(p.startContainer, p.startOffset);
        return [ref(b[0]), b[1], b[2]];
    },
    baseFirst: () => {
        const s = selection();
        if (!s || !s.rangeCount || !s.anchorNode) return 1;
        const order = s.anchorNode.compareDocumentPosition(s.focusNode);
        if (order === 0) return s.anchorOffset <= s.focusOffset ? 1 : 0;
        return order & Node.DOCUMENT_POSITION_FOLLOWING ? 1 : 0;
    },
    rects: (kind) => selectionBoxes(kind),
    boundingRect: () => {
        if (events.selectedNode && isElement(events.selectedNode)) return H.roundRect(nodeRect(events.selectedNode));
        const range = currentRange();
        if (!range) return [0, 0, 0, 0];
        const boxes = selectionBoxes(1);
        if (boxes.length) return H.bounds(boxes);
        return H.roundRect(docRect(range.getBoundingClientRect()));
    },

    // The nth occurrence (from 0) becomes the selection; nth -1: the next one after the selection.
    find: (text, caseSensitive, forward, wrap, wholeWord, nth) => {
        const flat = renderedText(searchRoot());
        const hits = H.findAll(flat.text, text, !!caseSensitive, !!wholeWord, 0);
        if (!hits.length) return 0;
        let at;
        if (nth >= 0) {
            if (nth >= hits.length) return 0;
            at = hits[nth];
        } else {
            const range = currentRange();
            const from = range ? offsetInFlat(flat, forward ? range.endContainer : range.startContainer,
                                              forward ? range.endOffset : range.startOffset) : (forward ? 0 : flat.text.length);
            const after = forward ? hits.filter((h) => h >= from) : hits.filter((h) => h + text.length <= from);
            if (after.length) at = forward ? after[0] : after[after.length - 1];
            else if (wrap) at = forward ? hits[0] : hits[hits.length - 1];
            else return 0;
        }
        return select(rangeOf(flat, at, text.length));
    },
    markAll: (text, caseSensitive, wholeWord, mark, limit) => {
        const flat = renderedText(searchRoot());
        const hits = H.findAll(flat.text, text, !!caseSensitive, !!wholeWord, limit);
        if (mark) {
            find.marks = hits.map((h) => rangeOf(flat, h, text.length));
            overlay.refresh();
        }
        return hits.length;
    },
    unmarkAll: () => {
        find.marks = [];
        overlay.refresh();
        return 1;
    },
    // The rendered text for the spell checker and where the selection ends in it.
    spellText: () => {
        const flat = renderedText(body() || document.documentElement);
        const range = currentRange();
        return [flat.text, range ? offsetInFlat(flat, range.endContainer, range.endOffset) : 0];
    },
    selectRendered: (start, length) => select(rangeOf(renderedText(body() || document.documentElement), start, length)),
    resetFindArea: () => {
        find.area = null;
        return 1;
    },
    replaceSelection: (text, hasText) => {
        const range = currentRange();
        if (!range) return 0;
        if (isEditable(range.startContainer)) {
            document.execCommand(hasText ? 'insertText' : 'delete', false, text);
            return 1;
        }
        range.deleteContents();
        if (hasText) {
            const node = document.createTextNode(text);
            range.insertNode(node);
            range.setStartAfter(node);
            range.collapse(true);
            select(range);
        }
        return 1;
    },
});

function isEditable(node) {
    const e = elementOf(node);
    return document.designMode === 'on' || (!!e && e.isContentEditable);
}
