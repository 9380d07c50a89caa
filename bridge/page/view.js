// What the library draws over the page (the host's custom paint, find marks, node marks, guide lines, the
// EPUB viewport line), and the view's own state in the page.

const view = {copyPaste: true, areaEditing: true, theme: {}, viewportLine: null, easySelection: 0, spaceDots: false};

// Colours [r, g, b, alpha 0-255] of the view's theme by ThemeColor number.
const THEME_DEFAULTS = {
    1: [255, 230, 0, 110],   // find marks
    2: [0, 120, 215, 255],   // node marks
    3: [0, 160, 255, 255],   // guide lines
    4: [255, 0, 0, 255],     // viewport line
    5: [120, 120, 120, 60],  // place-holders
};

const SPACE_DOT = [90, 90, 90, 255];

function themeColor(which) {
    return view.theme[which] || THEME_DEFAULTS[which] || [0, 0, 0, 255];
}

function rgba(c) {
    return 'rgba(' + c[0] + ',' + c[1] + ',' + c[2] + ',' + (c[3] / 255) + ')';
}

const overlay = {host: null, root: null, paint: [], guides: {0: [], 1: []}, nodeMarks: [], currentMark: -1,
                 dragRect: null};

function box(parent, r, style) {
    const d = document.createElementNS(XHTML, 'div');
    d.style.cssText = 'position:absolute;box-sizing:border-box;left:' + r[0] + 'px;top:' + r[1] + 'px;width:' +
        Math.max(0, r[2] - r[0]) + 'px;height:' + Math.max(0, r[3] - r[1]) + 'px;' + style;
    parent.appendChild(d);
    return d;
}

function documentExtent() {
    const e = document.scrollingElement || document.documentElement;
    return [e.scrollWidth, e.scrollHeight];
}

function drawPaint(layer) {
    for (const c of overlay.paint) {
        const color = rgba([c[1], c[2], c[3], c[4]]);
        if (c[0] === 0) {
            box(layer, [c[5], c[6], c[5] + c[7], c[6] + c[8]], 'background:' + color);
        } else {
            const q = H.polygon(c.slice(5, 13));
            box(layer, q.box, 'background:' + color + ';clip-path:' + q.clip + ';-webkit-clip-path:' + q.clip);
        }
    }
}

function drawMarks(layer) {
    const findColor = 'background:' + rgba(themeColor(1));
    for (const range of find.marks)
        for (const r of range.getClientRects()) if (r.width > 0) box(layer, docRect(r), findColor);
    overlay.nodeMarks.forEach(function (node, i) {
        if (!node.isConnected) return;
        const width = i === overlay.currentMark ? 3 : 1;
        box(layer, H.roundRect(nodeRect(node)), 'border:' + width + 'px solid ' + rgba(themeColor(2)));
    });
}

function drawGuides(layer) {
    const extent = documentExtent();
    const color = 'background:' + rgba(themeColor(3));
    for (const y of overlay.guides[1]) box(layer, [0, y, extent[0], y + 1], color);
    for (const x of overlay.guides[0]) box(layer, [x, 0, x + 1, extent[1]], color);
    if (view.viewportLine)
        box(layer, [0, 0, view.viewportLine[0], view.viewportLine[1]], 'border:1px dashed ' + rgba(themeColor(4)));
}

// A dot in the middle of each space of the page's text.
function drawSpaceDots(layer) {
    if (!view.spaceDots) return;
    const flat = renderedText(body() || document.documentElement);
    const range = document.createRange();
    flat.nodes.forEach(function (node) {
        for (let i = node.data.indexOf(' '); i >= 0; i = node.data.indexOf(' ', i + 1)) {
            range.setStart(node, i);
            range.setEnd(node, i + 1);
            const r = range.getBoundingClientRect();
            if (!r.width) continue;
            const d = docRect(r);
            const x = Math.round((d[0] + d[2]) / 2), y = Math.round((d[1] + d[3]) / 2);
            box(layer, [x - 1, y - 1, x + 1, y + 1], 'background:' + rgba(SPACE_DOT));
        }
    });
}

function drawDragRect(layer) {
    if (overlay.dragRect) box(layer, overlay.dragRect, 'border:1px dotted ' + rgba(themeColor(2)));
}

function hasDrawing() {
    return overlay.paint.length || find.marks.length || overlay.nodeMarks.length || overlay.guides[0].length ||
        overlay.guides[1].length || view.viewportLine || overlay.dragRect || view.spaceDots;
}

// Redraws everything; the host element leaves the document when there is nothing to draw.
overlay.refresh = function () {
    if (!hasDrawing()) {
        if (overlay.host && overlay.host.parentNode) quietly(() => overlay.host.remove());
        return;
    }
    if (!overlay.host) {
        overlay.host = document.createElementNS(XHTML, 'lw-overlay');
        overlay.root = overlay.host.attachShadow({mode: 'closed'});
    }
    const host = overlay.host;
    if (!host.isConnected) quietly(() => document.documentElement.appendChild(host));
    quietly(() => host.setAttribute('style', 'all:initial !important;display:block !important;position:absolute !important;' +
        'left:0 !important;top:0 !important;width:0 !important;height:0 !important;overflow:visible !important;' +
        'pointer-events:none !important;z-index:2147483647 !important;'));
    // Document coordinates, wherever the host's containing block lies.
    const origin = docRect(host.getBoundingClientRect());
    const layer = document.createElementNS(XHTML, 'div');
    layer.style.cssText = 'position:absolute;left:' + -origin[0] + 'px;top:' + -origin[1] + 'px;';
    drawPaint(layer);
    drawMarks(layer);
    drawGuides(layer);
    drawSpaceDots(layer);
    drawDragRect(layer);
    overlay.root.replaceChildren(layer);
};

function markIndex(node) {
    return overlay.nodeMarks.indexOf(node);
}

function selectMark(i) {
    if (i < 0 || i >= overlay.nodeMarks.length) return 0;
    overlay.currentMark = i;
    const node = overlay.nodeMarks[i];
    const range = document.createRange();
    range.selectNode(node);
    select(range, node);
    overlay.refresh();
    return 1;
}

Object.assign(O, {
    paint: (commands) => {
        overlay.paint = commands;
        overlay.refresh();
        return 1;
    },
    metas: () => Array.from(document.getElementsByTagName('meta')).map(
        (m) => [m.getAttribute('name') || '', m.getAttribute('content') || '']),
    // The caret position a drop at the point would take.
    caretAt: (x, y) => {
        const caret = document.caretRangeFromPoint(x, y);
        return caret ? [ref(caret.startContainer), caret.startOffset] : null;
    },
    // The node under the point and the kind of cursor it shows.
    hover: (x, y) => {
        const id = O.hit(x, y);
        const node = obj(id);
        const e = elementOf(node);
        if (!e) return [id, 0];
        const link = e.closest('a[href], area[href]');
        return [id, H.cursorKind(getComputedStyle(e).cursor, !!node && (node.nodeType === 3 || isEditable(e)), !!link)];
    },
    easySelection: (mode) => {
        view.easySelection = mode;
        return 1;
    },
    spaceDots: (on) => {
        view.spaceDots = !!on;
        overlay.refresh();
        return 1;
    },
    hit: (x, y) => {
        const caret = document.caretRangeFromPoint(x, y);
        if (caret && caret.startContainer.nodeType === 3) {
            const range = document.createRange();
            range.selectNodeContents(caret.startContainer);
            for (const r of range.getClientRects())
                if (x >= r.left && x <= r.right && y >= r.top && y <= r.bottom) return ref(caret.startContainer);
        }
        return ref(document.elementFromPoint(x, y));
    },
    scroll: () => {
        const s = scrollOffset();
        return [Math.round(s[0]), Math.round(s[1])];
    },
    setScroll: (x, y) => {
        window.scrollTo(x, y);
        return 1;
    },
    ensureVisible: (id, alignTop) => {
        const e = elementOf(obj(id));
        if (!e) return 0;
        e.scrollIntoView(alignTop ? {block: 'start', inline: 'nearest'} : {block: 'nearest', inline: 'nearest'});
        return 1;
    },
    contentsSize: () => documentExtent(),
    overflows: (which) => {
        const e = document.scrollingElement || document.documentElement;
        return which === 0 ? (e.scrollWidth > e.clientWidth ? 1 : 0) : (e.scrollHeight > e.clientHeight ? 1 : 0);
    },
    layout: () => (document.documentElement ? document.documentElement.offsetHeight : 0),
    invalidate: () => {
        overlay.refresh();
        return 1;
    },

    addMark: (id) => {
        const node = obj(id);
        if (markIndex(node) < 0) overlay.nodeMarks.push(node);
        overlay.refresh();
        return 1;
    },
    removeMark: (id) => O.removeMarkAt(markIndex(obj(id))),
    toggleMark: (id) => (markIndex(obj(id)) < 0 ? O.addMark(id) : O.removeMark(id)),
    removeMarkAt: (i) => {
        if (i < 0 || i >= overlay.nodeMarks.length) return 0;
        overlay.nodeMarks.splice(i, 1);
        if (overlay.currentMark >= overlay.nodeMarks.length) overlay.currentMark = overlay.nodeMarks.length - 1;
        overlay.refresh();
        return 1;
    },
    clearMarks: () => {
        overlay.nodeMarks = [];
        overlay.currentMark = -1;
        overlay.refresh();
        return 1;
    },
    isMarked: (id) => (markIndex(obj(id)) >= 0 ? 1 : 0),
    markCount: () => overlay.nodeMarks.length,
    currentMark: () => overlay.currentMark,
    selectMark: (id) => selectMark(markIndex(obj(id))),
    selectMarkAt: (i) => selectMark(i),
    selectMarkStep: (step) => {
        const count = overlay.nodeMarks.length;
        if (!count) return 0;
        return selectMark(overlay.currentMark < 0 ? (step > 0 ? 0 : count - 1) : (overlay.currentMark + step + count) % count);
    },

    addGuide: (kind, position) => {
        const list = overlay.guides[kind ? 1 : 0];
        if (list.indexOf(position) < 0) list.push(position);
        overlay.refresh();
        return 1;
    },
    removeGuide: (kind, position) => {
        const list = overlay.guides[kind ? 1 : 0];
        const i = list.indexOf(position);
        if (i < 0) return 0;
        list.splice(i, 1);
        overlay.refresh();
        return 1;
    },
    clearGuides: () => {
        overlay.guides = {0: [], 1: []};
        overlay.refresh();
        return 1;
    },
    guideCount: (kind) => overlay.guides[kind ? 1 : 0].length,
    guideAt: (kind, i) => {
        const list = overlay.guides[kind ? 1 : 0];
        return i >= 0 && i < list.length ? list[i] : -1;
    },
    viewportLine: (width, height) => {
        view.viewportLine = width > 0 && height > 0 ? [width, height] : null;
        overlay.refresh();
        return 1;
    },
    theme: (which, r, g, b, a) => {
        view.theme[which] = [r, g, b, a];
        overlay.refresh();
        return 1;
    },
    flags: (copyPaste, areaEditing) => {
        view.copyPaste = !!copyPaste;
        view.areaEditing = !!areaEditing;
        return 1;
    },
    media: (id, play) => {
        const m = obj(id);
        if (!m || typeof m.play !== 'function') return 0;
        if (play) {
            const started = m.play();
            if (started && started.catch) started.catch(() => {});
        } else {
            m.pause();
        }
        return 1;
    },
    capturable: (id) => {
        const r = nodeRect(obj(id));
        return r[2] > r[0] && r[3] > r[1] ? 1 : 0;
    },
});

// The metas reach the host with the load, before it hears that the load finished: it need not ask for them.
window.addEventListener('load', function () {
    post({t: 'metas', m: O.metas()});
});
