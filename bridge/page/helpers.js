// Pure helpers of the page script: no DOM, no page state. Tested on their own in a bare JavaScript context.
const H = {};

// Lower-cases each UTF-16 unit on its own, so that offsets in the result are offsets in the text.
H.lowerUnits = function (text) {
    let out = '';
    for (let i = 0; i < text.length; i++) {
        const unit = text[i];
        const lower = unit.toLowerCase();
        out += lower.length === 1 ? lower : unit;
    }
    return out;
};

H.isWordUnit = function (unit) {
    return unit !== undefined && /[\p{L}\p{N}_]/u.test(unit);
};

// The offsets a boundary at i moves to so that it does not cut a word: back to the word's start, or on to its
// end.
H.wordStart = function (text, i) {
    while (i > 0 && H.isWordUnit(text[i - 1]) && H.isWordUnit(text[i])) i--;
    return i;
};
H.wordEnd = function (text, i) {
    while (i < text.length && H.isWordUnit(text[i - 1]) && H.isWordUnit(text[i])) i++;
    return i;
};

// The kind of cursor (MouseCursorType) for a CSS cursor value; for "auto", what lies under the pointer decides.
H.cursorKind = function (css, overText, overLink) {
    const kinds = {'default': 0, pointer: 2, text: 1, 'vertical-text': 1, wait: 3, progress: 3, move: 4,
                   'all-scroll': 4, none: 37};
    if (css in kinds) return kinds[css];
    if (css !== 'auto') return 0;
    return overLink ? 2 : overText ? 1 : 0;
};

// The rectangle [left, top, right, bottom] two corners span.
H.spanRect = function (x1, y1, x2, y2) {
    return [Math.min(x1, x2), Math.min(y1, y2), Math.max(x1, x2), Math.max(y1, y2)];
};

// The user action (UserActionType) an input type of beforeinput stands for; 0 for none the host hears of.
H.userAction = function (inputType) {
    if (!inputType || /^history/.test(inputType)) return 0;
    if (inputType === 'insertText' || inputType === 'insertReplacementText' ||
        inputType === 'insertCompositionText') return 1;
    if (inputType === 'deleteByCut') return 5;
    if (/^delete/.test(inputType)) return 2;
    if (inputType === 'insertFromPaste' || inputType === 'insertFromPasteAsQuotation') return 3;
    if (inputType === 'insertFromDrop') return 4;
    if (/^format/.test(inputType)) return 6;
    return 7;
};

// Start offsets of the occurrences of needle in text, in order and never overlapping; at most limit of them
// when limit is positive.
H.findAll = function (text, needle, caseSensitive, wholeWord, limit) {
    const hits = [];
    if (!needle) return hits;
    const hay = caseSensitive ? text : H.lowerUnits(text);
    const pin = caseSensitive ? needle : H.lowerUnits(needle);
    let from = 0;
    for (;;) {
        const at = hay.indexOf(pin, from);
        if (at < 0) break;
        const end = at + pin.length;
        if (wholeWord && (H.isWordUnit(text[at - 1]) || H.isWordUnit(text[end]))) {
            from = at + 1;
            continue;
        }
        hits.push(at);
        if (limit > 0 && hits.length >= limit) break;
        from = end;
    }
    return hits;
};

// Merges the boxes of one line into one rectangle. Boxes are [left, top, right, bottom]; boxes of one line
// overlap across the line by more than half the smaller box and lie close along it (a column gap apart they
// are different lines). Vertical text runs its lines top to bottom.
H.mergeLineRects = function (boxes, vertical) {
    const along = vertical ? [1, 3, 0, 2] : [0, 2, 1, 3];  // [start, end] along the line, then across it
    const lines = [];
    for (const box of boxes) {
        if (box[2] - box[0] <= 0 || box[3] - box[1] <= 0) continue;
        let merged = false;
        for (const line of lines) {
            const across = Math.min(line[along[3]], box[along[3]]) - Math.max(line[along[2]], box[along[2]]);
            const thinner = Math.min(line[along[3]] - line[along[2]], box[along[3]] - box[along[2]]);
            const gap = Math.max(line[along[0]], box[along[0]]) - Math.min(line[along[1]], box[along[1]]);
            if (across > thinner / 2 && gap <= thinner) {
                line[0] = Math.min(line[0], box[0]);
                line[1] = Math.min(line[1], box[1]);
                line[2] = Math.max(line[2], box[2]);
                line[3] = Math.max(line[3], box[3]);
                merged = true;
                break;
            }
        }
        if (!merged) lines.push(box.slice());
    }
    return lines;
};

// The bounding rectangle of boxes; all zero for none.
H.bounds = function (boxes) {
    if (!boxes.length) return [0, 0, 0, 0];
    const r = boxes[0].slice();
    for (const b of boxes) {
        r[0] = Math.min(r[0], b[0]);
        r[1] = Math.min(r[1], b[1]);
        r[2] = Math.max(r[2], b[2]);
        r[3] = Math.max(r[3], b[3]);
    }
    return r;
};

// The CSS value kinds of the old value interface: 0 inherit, 1 a single value, 2 a list, 3 anything else.
H.cssValueType = function (text) {
    const value = String(text).trim();
    if (value === 'inherit') return 0;
    if (!value) return 3;
    let depth = 0;
    let quote = '';
    for (const c of value) {
        if (quote) {
            if (c === quote) quote = '';
        } else if (c === '"' || c === "'") {
            quote = c;
        } else if (c === '(') {
            depth++;
        } else if (c === ')') {
            depth--;
        } else if (depth === 0 && (c === ' ' || c === ',' || c === '/')) {
            return 2;
        }
    }
    return 1;
};

// A rectangle [left, top, right, bottom] as whole pixels, growing outwards.
H.roundRect = function (r) {
    return [Math.floor(r[0]), Math.floor(r[1]), Math.ceil(r[2]), Math.ceil(r[3])];
};

// A quadrilateral's points relative to its bounding box, as a CSS polygon.
H.polygon = function (points) {
    const xs = [points[0], points[2], points[4], points[6]];
    const ys = [points[1], points[3], points[5], points[7]];
    const left = Math.min(...xs);
    const top = Math.min(...ys);
    const box = [left, top, Math.max(...xs), Math.max(...ys)];
    const corners = [];
    for (let i = 0; i < 4; i++) corners.push((xs[i] - left) + 'px ' + (ys[i] - top) + 'px');
    return {box: box, clip: 'polygon(' + corners.join(', ') + ')'};
};
