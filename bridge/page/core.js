// The page side of the library, in its own script world: the table of objects the host holds by id, the
// entry point of the host's calls, and the events the page reports to the host in small messages.
const XHTML = 'http://www.w3.org/1999/xhtml';
const MATHML = 'http://www.w3.org/1998/Math/MathML';
const O = {};  // the operations the host calls by name

// Ids are unique across documents, so that an id of a document that is gone never names a new object.
const table = {
    objects: new Map(),
    ids: new Map(),
    base: Math.floor(Math.random() * 1048576) * 4294967296,
    next: 0,
};

function ref(object) {
    if (object === null || object === undefined) return 0;
    let id = table.ids.get(object);
    if (id === undefined) {
        id = table.base + ++table.next;
        table.objects.set(id, object);
        table.ids.set(object, id);
    }
    return id;
}

function obj(id) {
    return id ? table.objects.get(id) || null : null;
}

function forget(id) {
    const object = table.objects.get(id);
    if (object === undefined) return;
    table.objects.delete(id);
    table.ids.delete(object);
}

function post(message) {
    try {
        window.webkit.messageHandlers.lw.postMessage(message);
    } catch (e) {
    }
}

function isElement(node) {
    return node && node.nodeType === 1;
}

function elementOf(node) {
    return isElement(node) ? node : node ? node.parentElement : null;
}

function body() {
    return document.body || document.getElementsByTagName('body')[0] || null;
}

// The document's scroll offset: the scrolling element scrolls standards-mode pages, not the body.
function scrollOffset() {
    return [window.scrollX, window.scrollY];
}

// A page scaled by a transform on its root (a fixed-layout page fitted to its view) measures on screen in
// scaled pixels, while the overlay lives inside the root, in the page's own pixels: null when unscaled.
function rootTransform() {
    const html = document.documentElement;
    if (!html || !html.style || !html.style.transform || !html.offsetWidth) return null;
    const b = html.getBoundingClientRect();
    return {scale: b.width / html.offsetWidth, x: b.left, y: b.top};
}

function docRect(r) {
    const t = rootTransform();
    if (t && t.scale > 0)
        return [(r.left - t.x) / t.scale, (r.top - t.y) / t.scale, (r.right - t.x) / t.scale, (r.bottom - t.y) / t.scale];
    const s = scrollOffset();
    return [r.left + s[0], r.top + s[1], r.right + s[0], r.bottom + s[1]];
}

function index(node) {
    let i = 0;
    for (let n = node.parentNode.firstChild; n && n !== node; n = n.nextSibling) i++;
    return i;
}

function nodeLength(node) {
    return node.nodeType === 3 || node.nodeType === 4 || node.nodeType === 8 ? node.length : node.childNodes.length;
}

// The host's entry point: releases what the host let go of, then runs one operation.
const LW = {
    call(op, args, released) {
        for (const id of released) forget(id);
        const f = O[op];
        if (!f) throw new Error('unknown operation ' + op);
        return f.apply(null, args);
    },
};
Object.defineProperty(window, '__lw', {value: LW});

// ---- Events ----
const events = {started: false, edit: false, observer: null, selectedNode: null, mouseDown: false,
                mouse: [0, 0], ownChange: 0, guardNext: false};

function postEvent(type, fields) {
    const message = {t: 'ev', e: type};
    for (const key in fields) message[key] = fields[key];
    post(message);
}

// Where a boundary lies, as a node, a position type and an offset.
function describeBoundary(container, offset) {
    if (container.nodeType === 3 || container.nodeType === 4 || container.nodeType === 8)
        return [container, 1, offset];
    const children = container.childNodes;
    if (!children.length) return [container, 2, -1];
    if (offset < children.length) return [children[offset], 4, -1];
    return [children[children.length - 1], 5, -1];
}

// A node selection lasts while the selection still encloses exactly that node.
function sameAsNodeSelection() {
    const s = window.getSelection();
    if (!s || !s.rangeCount) return false;
    const r = s.getRangeAt(0);
    const n = events.selectedNode;
    return n.parentNode && r.startContainer === n.parentNode && r.endContainer === n.parentNode &&
        r.startOffset === index(n) && r.endOffset === index(n) + 1;
}

// guarded: the change comes from a place-holder hook, and the hooks let it pass.
function reportSelection(guarded) {
    const selection = window.getSelection();
    const g = guarded ? 1 : 0;
    if (events.selectedNode) {
        postEvent(3, {n: ref(events.selectedNode)});
        return;
    }
    if (!selection || !selection.rangeCount) {
        postEvent(7, {});
        return;
    }
    const range = selection.getRangeAt(0);
    const start = describeBoundary(range.startContainer, range.startOffset);
    if (range.collapsed) {
        postEvent(5, {n: ref(start[0]), b: start[1], c: start[2], g: g});
        return;
    }
    const end = describeBoundary(range.endContainer, range.endOffset);
    postEvent(6, {n: ref(start[0]), b: start[1], c: start[2], m: ref(end[0]), d: end[1], f: end[2], g: g});
    if (O.selectedCells && O.selectedCells().length > 1) postEvent(25, {});
}

function isOurs(node) {
    return node === overlay.host;
}

function reportMutations(records) {
    if (events.ownChange) return;
    for (const record of records) {
        if (isOurs(record.target)) continue;
        if (record.type === 'attributes') {
            const value = record.target.getAttribute(record.attributeName);
            postEvent(22, {n: ref(record.target), s: record.attributeName, v: value === null ? '' : value});
        } else if (record.type === 'characterData') {
            postEvent(23, {n: ref(record.target), v: record.target.data});
        } else {
            for (const node of record.addedNodes) if (!isOurs(node)) postEvent(1, {n: ref(node)});
            let removed = false;
            for (const node of record.removedNodes) {
                if (isOurs(node)) continue;
                postEvent(2, {n: ref(node)});
                removed = true;
            }
            if (removed) postEvent(31, {n: ref(record.target)});
        }
    }
}

// While the document loads, only new iframe sources are of interest.
const loadingObserver = new MutationObserver(function (records) {
    if (events.started) return;
    for (const record of records) {
        const target = record.target;
        if (target.localName === 'iframe' && record.attributeName === 'src')
            postEvent(22, {n: ref(target), s: 'src', v: target.getAttribute('src') || ''});
    }
});
loadingObserver.observe(document, {attributes: true, attributeFilter: ['src'], subtree: true});

document.addEventListener('DOMContentLoaded', function () {
    postEvent(28, {a: 1});
});

O.start = function (edit) {
    if (events.started) return 1;
    events.started = true;
    events.edit = !!edit;
    loadingObserver.disconnect();
    events.observer = new MutationObserver(function (records) {
        reportMutations(records);
        if (journal.record) journal.record(records);
        if (view.spaceDots) overlay.refresh();
    });
    events.observer.observe(document, {childList: true, attributes: true, characterData: true, subtree: true,
                                       attributeOldValue: true, characterDataOldValue: true});
    document.addEventListener('selectionchange', function () {
        if (events.selectedNode && !sameAsNodeSelection()) events.selectedNode = null;
        const guarded = events.guardNext;
        events.guardNext = false;
        reportSelection(guarded);
    });
    let scrollPending = false;
    window.addEventListener('scroll', function () {
        if (scrollPending) return;
        scrollPending = true;
        // A timer, not an animation frame: hidden views draw no frames.
        setTimeout(function () {
            scrollPending = false;
            const s = scrollOffset();
            post({t: 'scroll', x: Math.round(s[0]), y: Math.round(s[1])});
        }, 0);
    }, {passive: true});
    document.addEventListener('mousedown', function (e) {
        if (e.button === 0) events.mouseDown = true;
    }, true);
    document.addEventListener('mouseup', function (e) {
        if (e.button === 0) events.mouseDown = false;
    }, true);
    document.addEventListener('mousemove', function (e) {
        events.mouse = [e.clientX, e.clientY];
    }, {capture: true, passive: true});
    document.addEventListener('compositionstart', function () {
        postEvent(19, {});
    }, true);
    document.addEventListener('compositionupdate', function (e) {
        postEvent(20, {a: e.data ? e.data.charCodeAt(0) : 0, b: 8});
    }, true);
    document.addEventListener('compositionend', function () {
        postEvent(21, {});
    }, true);
    for (const kind of ['copy', 'cut', 'paste']) {
        document.addEventListener(kind, function (e) {
            if (!view.copyPaste) e.preventDefault();
        }, true);
    }
    document.addEventListener('beforeinput', function (e) {
        if (e.inputType === 'historyUndo' || e.inputType === 'historyRedo') {
            e.preventDefault();
            post({t: 'history', redo: e.inputType === 'historyRedo'});
        } else if (!view.areaEditing) {
            e.preventDefault();
        }
    }, true);
    startGestures();
    return 1;
};

// Delivers the page's changes not yet delivered, as the observer would.
function deliverPending() {
    if (!events.observer) return;
    const records = events.observer.takeRecords();
    if (!records.length) return;
    reportMutations(records);
    journal.record(records);
}

// Runs a change of our own without reporting it as the page's.
function quietly(work) {
    deliverPending();
    events.ownChange++;
    try {
        return work();
    } finally {
        if (events.observer) events.observer.takeRecords();
        events.ownChange--;
    }
}
