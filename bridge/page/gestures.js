// What the user does to the page beyond plain input: the edits about to happen (and the nodes they remove),
// rectangles dragged on empty areas of an edited page, and selections snapped to whole words.

// The nodes a deletion of the range takes away whole: the text it empties with the inline elements left empty
// around it, or the nodes wholly inside it.
function wholeNodesIn(range) {
    const text = range.commonAncestorContainer;
    if (text.nodeType === 3 && text.length && range.startOffset === 0 && range.endOffset === text.length) {
        let emptied = text;
        for (let e = text.parentNode; e && e !== body() && isEditable(e.parentNode) && e.childNodes.length === 1 &&
             getComputedStyle(e).display === 'inline'; e = e.parentNode)
            emptied = e;
        return [emptied];
    }
    const nodes = [];
    const root = range.commonAncestorContainer;
    const walker = document.createTreeWalker(root, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT);
    const whole = document.createRange();
    for (let n = walker.nextNode(); n; n = walker.nextNode()) {
        if (isOurs(n) || nodes.some((outer) => outer.contains(n))) continue;
        whole.selectNode(n);
        if (range.compareBoundaryPoints(Range.START_TO_START, whole) <= 0 &&
            range.compareBoundaryPoints(Range.END_TO_END, whole) >= 0)
            nodes.push(n);
    }
    return nodes;
}

function reportUserAction(e) {
    if (e.defaultPrevented) return;
    const action = H.userAction(e.inputType);
    if (!action) return;
    postEvent(35, {a: action, b: e.data ? e.data.length : 0, c: 0});
    if (!/^delete/.test(e.inputType)) return;
    // The engine may not say what goes: a selection that is not collapsed is what goes then.
    const targets = typeof e.getTargetRanges === 'function' ? e.getTargetRanges() : [];
    let ranges = targets.map(function (target) {
        const range = document.createRange();
        range.setStart(target.startContainer, target.startOffset);
        range.setEnd(target.endContainer, target.endOffset);
        return range;
    });
    const selected = currentRange();
    if (!ranges.length && selected && !selected.collapsed) ranges = [selected];
    for (const range of ranges)
        for (const node of wholeNodesIn(range)) postEvent(32, {n: ref(node)});
}

// A press on the page's empty background of an edited page draws a rectangle while it drags.
const dragRect = {origin: null, node: null, started: false};

function isEmptyArea(target) {
    return target === body() || target === document.documentElement;
}

function trackDragRect() {
    document.addEventListener('mousedown', function (e) {
        dragRect.origin = e.button === 0 && events.edit && isEmptyArea(e.target) ? docRect({left: e.clientX,
            top: e.clientY, right: e.clientX, bottom: e.clientY}) : null;
        dragRect.node = e.target;
        dragRect.started = false;
    }, true);
    document.addEventListener('mousemove', function (e) {
        if (!dragRect.origin) return;
        const at = docRect({left: e.clientX, top: e.clientY, right: e.clientX, bottom: e.clientY});
        const o = dragRect.origin;
        if (!dragRect.started) {
            if (Math.abs(at[0] - o[0]) < 3 && Math.abs(at[1] - o[1]) < 3) return;
            dragRect.started = true;
            postEvent(29, {n: ref(dragRect.node), b: Math.round(o[0]), c: Math.round(o[1])});
        }
        e.preventDefault();  // a rectangle, not a text selection
        overlay.dragRect = H.spanRect(o[0], o[1], at[0], at[1]);
        overlay.refresh();
    }, true);
    document.addEventListener('mouseup', function (e) {
        if (!dragRect.origin || e.button !== 0) return;
        if (dragRect.started)
            postEvent(30, {n: ref(dragRect.node), r: overlay.dragRect.map(Math.round)});
        dragRect.origin = null;
        overlay.dragRect = null;
        overlay.refresh();
    }, true);
}

// Easy selection: a selection the user made with the mouse takes the whole words it touches.
function snapToWords() {
    const s = window.getSelection();
    if (!s || !s.rangeCount || s.isCollapsed) return;
    const r = s.getRangeAt(0);
    const start = r.startContainer.nodeType === 3 ? H.wordStart(r.startContainer.data, r.startOffset) : r.startOffset;
    const end = r.endContainer.nodeType === 3 ? H.wordEnd(r.endContainer.data, r.endOffset) : r.endOffset;
    if (start === r.startOffset && end === r.endOffset) return;
    const forward = s.anchorNode === r.startContainer && s.anchorOffset === r.startOffset;
    if (forward) s.setBaseAndExtent(r.startContainer, start, r.endContainer, end);
    else s.setBaseAndExtent(r.endContainer, end, r.startContainer, start);
}

function startGestures() {
    document.addEventListener('beforeinput', reportUserAction, true);
    trackDragRect();
    document.addEventListener('mouseup', function (e) {
        if (e.button === 0 && view.easySelection) setTimeout(snapToWords, 0);
    });
}
