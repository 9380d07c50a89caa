// Place-holders: elements named QuorPlaceHolder (in any case) that behave as one unit while editing.
const PH = {oneShot: false};
const KEY = {enter: 13, backspace: 8, del: 46, back: [36, 37, 38], forward: [35, 39, 40]};
const BLOCKS = new Set(['div', 'table', 'figure', 'form', 'p', 'h1', 'h2', 'h3', 'h4', 'h5', 'h6']);

function isPlaceholder(n) {
    return n && n.nodeType === 1 && n.nodeName.toLowerCase() === 'quorplaceholder';
}

function placeholderOf(node) {
    for (let n = node; n; n = n.parentNode) if (isPlaceholder(n)) return n;
    return null;
}

function bodyOf(node) {
    const e = elementOf(node);
    return e ? e.closest('body') : null;
}

// Selection changes of the hooks pass the hooks when they come back as events.
function guarded(work) {
    events.guardNext = true;
    return work();
}

function selectWhole(ph) {
    return guarded(() => selectContents(ph));
}

function caretAt(node, type) {
    const b = boundary(node, type, -1);
    return guarded(() => selectBoundaries(b, b));
}

function newElement(ref_, tag) {
    return ownerOf(ref_).createElementNS(XHTML, tag);
}

function selectedKind() {
    const type = selectedType();
    if (type === 3) {
        const start = selectedBoundary(1);
        const ph = placeholderOf(start[0]);
        if (!ph || !ph.firstChild) return 0;
        const first = ph.firstChild, last = ph.lastChild;
        if (first === last) return start[2] !== 0 ? 2 : 1;
        return start[0] === first ? 1 : start[0] === last ? 2 : 0;
    }
    if (type === 4) {
        const a = placeholderOf(selectedBoundary(1)[0]);
        const b = placeholderOf(selectedBoundary(0)[0]);
        if (a || b) return a === b ? 3 : 4;
    }
    return 0;
}

function selectedPlaceholder() {
    if (selectedType() !== 4) return null;
    return placeholderOf(selectedBoundary(1)[0]) || placeholderOf(selectedBoundary(0)[0]);
}

function caretPlaceholder() {
    const b = selectedBoundary(1);
    return b ? placeholderOf(b[0]) : null;
}

// A range from one described position to another, in the given direction.
function selectDirected(from, to) {
    return guarded(() => selectBoundaries(boundary(from[0], from[1], from[2]), boundary(to[0], to[1], to[2])));
}

function replaceWithBreak(ph) {
    return inGroup(function () {
        const br = newElement(ph, 'br');
        ph.parentNode.insertBefore(br, ph);
        caretAt(br, 2);
        ph.remove();
        return br;
    });
}

function keyForKind3(vk, shift) {
    const ph = selectedPlaceholder();
    if (!ph) return 0;
    if (KEY.back.includes(vk)) {
        shift ? selectDirected([ph, 5, -1], [ph, 4, -1]) : caretAt(ph, 4);
        return 0;
    }
    if (KEY.forward.includes(vk)) {
        shift ? selectDirected([ph, 4, -1], [ph, 5, -1]) : caretAt(ph, 5);
        return 0;
    }
    if (vk === KEY.backspace || vk === KEY.del) {
        replaceWithBreak(ph);
        return 1;
    }
    return 0;
}

function keyForKind4(vk, shift) {
    if (!shift) return 0;
    const start = selectedBoundary(1), end = selectedBoundary(0);
    const baseFirst = O.baseFirst();
    if (KEY.back.includes(vk) && baseFirst) {
        const ph = placeholderOf(end[0]);
        if (ph) selectDirected(start, [ph, 2, -1]);
    } else if (KEY.forward.includes(vk) && !baseFirst) {
        const ph = placeholderOf(start[0]);
        if (ph) selectDirected(end, [ph, 3, -1]);
    }
    return 0;
}

function paragraphWithBreak(near) {
    const p = newElement(near, 'p');
    const br = newElement(near, 'br');
    p.appendChild(br);
    return [p, br];
}

function characterForCaret(kind, ch) {
    const ph = caretPlaceholder();
    const node = selectedBoundary(1)[0];
    const b = bodyOf(node);
    if (!ph) return 0;
    if (ch === KEY.enter) {
        if (!b) return 1;
        const made = paragraphWithBreak(ph);
        inGroup(function () {
            if (kind === 1) b.insertBefore(made[0], b.firstChild);
            else {
                b.appendChild(made[0]);
                caretAt(made[1], 2);
            }
        });
        return 1;
    }
    inGroup(function () {
        const br = newElement(ph, 'br');
        if (kind === 1) ph.parentNode.insertBefore(br, ph);
        else ph.parentNode.appendChild(br);
        caretAt(br, 2);
    });
    return 0;
}

function characterForRange(ch) {
    const ph = selectedPlaceholder();
    if (!ph) return 0;
    const br = replaceWithBreak(ph);
    if (ch === KEY.enter) return 1;
    // The typed character replaces a selected space, so that it lands where the place-holder stood.
    inGroup(function () {
        document.execCommand('insertText', false, ' ');
        guarded(() => selection().modify('extend', 'backward', 'character'));
        if (br.parentNode) br.remove();
    });
    return 0;
}

Object.assign(O, {
    phNearest: (id) => ref(placeholderOf(obj(id))),
    phKind: () => selectedKind(),
    phSelected: () => ref(selectedPlaceholder()),
    phClickSelect: (x, y, detail) => {
        PH.oneShot = false;
        if (detail !== 0 || events.selectedNode) return 0;
        const caret = document.caretRangeFromPoint(x, y);
        const ph = caret ? placeholderOf(caret.startContainer) : placeholderOf(document.elementFromPoint(x, y));
        if (!ph) return 0;
        selectWhole(ph);
        PH.oneShot = true;
        return 1;
    },
    phClickConsume: () => {
        if (!PH.oneShot) return 0;
        PH.oneShot = false;
        return 1;
    },
    phCaret: (id) => {
        const ph = placeholderOf(obj(id));
        if (!ph) return 0;
        selectWhole(ph);
        return 1;
    },
    phRange: () => {
        const start = selectedBoundary(1), end = selectedBoundary(0);
        if (!start) return 0;
        const a = placeholderOf(start[0]), b = placeholderOf(end[0]);
        if (!a && !b) return 0;
        const from = a ? [a, 2, -1] : start;
        const to = b ? [b, 3, -1] : end;
        O.baseFirst() ? selectDirected(from, to) : selectDirected(to, from);
        return 1;
    },
    phMouseMove: (id) => {
        const ph = selectedPlaceholder();
        return ph && ph.contains(obj(id)) ? 1 : 0;
    },
    phKeyDown: (vk, shift) => {
        const kind = selectedKind();
        if (kind === 0) {
            if (vk !== KEY.del) return 0;
            const right = obj(O.caretSide(1));
            const ph = placeholderOf(right);
            if (!ph) return 0;
            selectWhole(ph);
            return 1;
        }
        if (kind === 1 || kind === 2) {
            const keys = kind === 1 ? KEY.forward.concat([KEY.del]) : KEY.back.concat([KEY.backspace]);
            if (!keys.includes(vk)) return 0;
            selectWhole(caretPlaceholder());
            return 1;
        }
        return kind === 3 ? keyForKind3(vk, shift) : keyForKind4(vk, shift);
    },
    phChar: (ch) => {
        const kind = selectedKind();
        if (kind === 0) return 0;
        if (ch === KEY.backspace || ch === 127) return 1;
        if (kind === 1 || kind === 2) return characterForCaret(kind, ch);
        return kind === 3 ? characterForRange(ch) : 0;
    },
    phInsert: (id) => {
        const element = obj(id);
        const kind = selectedKind();
        if (kind === 0) {
            const range = currentRange();
            if (!range) return 0;
            range.deleteContents();
            range.insertNode(element);
            range.setStartAfter(element);
            range.collapse(true);
            select(range);
            return 1;
        }
        if (BLOCKS.has(element.nodeName.toLowerCase())) return 0;
        const ph = kind === 3 || kind === 4 ? selectedPlaceholder() : caretPlaceholder();
        if (!ph) return 0;
        inGroup(function () {
            if (kind === 1 || kind === 2) {
                const b = bodyOf(ph);
                const p = newElement(ph, 'p');
                p.appendChild(element);
                if (kind === 1) b.insertBefore(p, b.firstChild);
                else b.appendChild(p);
                caretAt(p, 4);
            } else if (kind === 3) {
                ph.parentNode.insertBefore(element, ph);
                ph.remove();
                caretAt(element, 4);
            } else {
                ph.parentNode.insertBefore(element, O.baseFirst() ? ph.nextSibling : ph);
                caretAt(element, 4);
            }
        });
        return 1;
    },
});
