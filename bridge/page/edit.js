// Editing: the journal of changes behind undo, editing commands, tables and place-holders.

// ---- Journal: each step is a batch of mutation records that can be played backwards ----
const journal = {batches: new Map(), next: 1, pending: [], depth: 0, name: ''};

journal.record = function (records) {
    for (const r of records) if (!isOurs(r.target)) journal.pending.push(r);
    if (journal.depth === 0 && journal.pending.length) {
        const id = journal.close('');
        if (id) post({t: 'undo', id: id, name: 'Edit'});
    }
};

// Takes the changes not yet delivered into the step being recorded.
function collect() {
    if (!events.observer) return;
    const records = events.observer.takeRecords();
    if (!records.length) return;
    reportMutations(records);
    for (const r of records) if (!isOurs(r.target)) journal.pending.push(r);
}

// Runs work as one step of its own, reported to the host when it ends.
function inGroup(work) {
    const before = O.undoGroup(1, '');
    if (before) post({t: 'undo', id: before, name: 'Edit'});
    try {
        return work();
    } finally {
        const id = O.undoGroup(-1, '');
        if (id) post({t: 'undo', id: id, name: 'Edit'});
    }
}

journal.close = function (name) {
    if (!journal.pending.length) return 0;
    const id = journal.next++;
    journal.batches.set(id, {records: journal.pending, name: name});
    journal.pending = [];
    return id;
};

function reinsert(record, node) {
    const target = record.target;
    const next = record.nextSibling && record.nextSibling.parentNode === target ? record.nextSibling : null;
    if (next) target.insertBefore(node, next);
    else if (record.previousSibling && record.previousSibling.parentNode === target)
        target.insertBefore(node, record.previousSibling.nextSibling);
    else target.appendChild(node);
}

function playBackwards(records) {
    for (let i = records.length - 1; i >= 0; i--) {
        const r = records[i];
        if (r.type === 'attributes') {
            if (r.oldValue === null) r.target.removeAttributeNS(r.attributeNamespace, r.attributeName);
            else r.target.setAttributeNS(r.attributeNamespace, r.attributeName, r.oldValue);
        } else if (r.type === 'characterData') {
            r.target.data = r.oldValue;
        } else {
            for (const n of r.addedNodes) if (n.parentNode === r.target) r.target.removeChild(n);
            for (let k = r.removedNodes.length - 1; k >= 0; k--) reinsert(r, r.removedNodes[k]);
        }
    }
}

Object.assign(O, {
    // Each returns the id of a step the host registers now, or 0.
    journalFlush: (released) => {
        for (const id of released) journal.batches.delete(id);
        collect();
        return journal.depth === 0 ? journal.close('') : 0;
    },
    undoGroup: (delta, name) => {
        collect();
        let id = 0;
        if (delta > 0) {
            if (journal.depth === 0) {
                id = journal.close('');
                journal.name = name;
            }
            journal.depth++;
        } else if (journal.depth > 0) {
            journal.depth--;
            if (journal.depth === 0) id = journal.close(journal.name);
        }
        return id;
    },
    // Plays a step backwards; the changes that makes are the step that undoes it.
    undoApply: (id) => {
        deliverPending();
        const batch = journal.batches.get(id);
        if (!batch) return 0;
        journal.batches.delete(id);
        playBackwards(batch.records);
        collect();
        return journal.close(batch.name);
    },
    undoDrop: (ids) => {
        for (const id of ids) journal.batches.delete(id);
        return 1;
    },

    designMode: (on) => {
        if (on !== undefined) document.designMode = on ? 'on' : 'off';
        return document.designMode === 'on' ? 1 : 0;
    },
    editable: () => {
        const range = currentRange();
        return range && isEditable(range.startContainer) ? 1 : 0;
    },
    exec: (command, value) => (document.execCommand(command, false, value) ? 1 : 0),
    listAvailable: () => (document.queryCommandEnabled('insertUnorderedList') ? 1 : 0),
    // Splits the node's ancestors up to the body at the position; returns the new node that starts there.
    separateBody: (id, type, offset) => {
        const b = boundary(obj(id), type, offset);
        const root = body();
        if (!b || !root || !root.contains(b[0])) return 0;
        let container = b[0];
        let at = b[1];
        if (container.nodeType === 3) {
            const rest = container.splitText(at);
            at = index(rest);
            container = container.parentNode;
        }
        let made = null;
        while (container !== root) {
            const clone = container.cloneNode(false);
            while (container.childNodes.length > at) clone.appendChild(container.childNodes[at]);
            container.parentNode.insertBefore(clone, container.nextSibling);
            at = index(clone);
            made = clone;
            container = container.parentNode;
        }
        return ref(made);
    },
    // Splits the node's parent before the node; returns the new parent holding the node and what follows.
    separateParent: (id) => {
        const node = obj(id);
        const parent = node.parentNode;
        if (!parent || !parent.parentNode || parent === body()) return 0;
        const clone = parent.cloneNode(false);
        for (let n = node; n;) {
            const following = n.nextSibling;
            clone.appendChild(n);
            n = following;
        }
        parent.parentNode.insertBefore(clone, parent.nextSibling);
        return ref(clone);
    },
});

// ---- Tables ----
function cellOf(node) {
    const e = elementOf(node);
    return e ? e.closest('td, th') : null;
}

// The table as a grid of cells, spans filled with the spanning cell.
function grid(table) {
    const rows = Array.from(table.rows);
    const cells = rows.map(() => []);
    rows.forEach(function (row, r) {
        let c = 0;
        for (const cell of row.cells) {
            while (cells[r][c]) c++;
            for (let dr = 0; dr < cell.rowSpan && r + dr < rows.length; dr++)
                for (let dc = 0; dc < cell.colSpan; dc++) cells[r + dr][c + dc] = cell;
            c += cell.colSpan;
        }
    });
    return {rows: rows, cells: cells, width: Math.max(0, ...cells.map((r) => r.length))};
}

function positionIn(g, cell) {
    for (let r = 0; r < g.cells.length; r++) {
        const c = g.cells[r].indexOf(cell);
        if (c >= 0) return [r, c];
    }
    return null;
}

function selectedCells() {
    const range = currentRange();
    if (!range) return [];
    if (range.collapsed) {
        const cell = cellOf(range.startContainer);
        return cell ? [cell] : [];
    }
    const root = elementOf(range.commonAncestorContainer);
    const table = root && root.closest('table');
    const scope = table || root;
    if (!scope) return [];
    const found = Array.from(scope.querySelectorAll('td, th')).filter((c) => range.intersectsNode(c));
    if (!found.length) {
        const cell = cellOf(range.startContainer);
        return cell ? [cell] : [];
    }
    return found;
}
O.selectedCells = selectedCells;

function currentCell() {
    const cells = selectedCells();
    return cells.length ? cells[0] : null;
}

function newCellLike(cell) {
    return cell.ownerDocument.createElementNS(cell.namespaceURI || XHTML, cell.localName);
}

function fill(cell) {
    cell.appendChild(cell.ownerDocument.createElementNS(XHTML, 'br'));
    return cell;
}

function insertRows(below, count) {
    const cell = currentCell();
    if (!cell) return 0;
    const row = cell.parentNode;
    const g = grid(row.closest('table'));
    for (let i = 0; i < Math.max(1, count); i++) {
        const fresh = row.cloneNode(false);
        for (let c = 0; c < g.width; c++) fresh.appendChild(fill(newCellLike(cell)));
        row.parentNode.insertBefore(fresh, below ? row.nextSibling : row);
    }
    return 1;
}

function insertColumns(right, count) {
    const cell = currentCell();
    if (!cell) return 0;
    const g = grid(cell.closest('table'));
    const column = positionIn(g, cell)[1] + (right ? cell.colSpan : 0);
    g.rows.forEach(function (row, r) {
        const anchor = g.cells[r][column];
        for (let i = 0; i < Math.max(1, count); i++) {
            const fresh = fill(newCellLike(cell));
            if (anchor && anchor.parentNode === row) row.insertBefore(fresh, anchor);
            else row.appendChild(fresh);
        }
    });
    return 1;
}

// The selected cells as a rectangle of the grid, when they form one.
function selectedBlock() {
    const cells = selectedCells();
    if (cells.length < 2) return null;
    const table = cells[0].closest('table');
    if (cells.some((c) => c.closest('table') !== table)) return null;
    const g = grid(table);
    let top = Infinity, left = Infinity, bottom = -1, right = -1;
    for (let r = 0; r < g.cells.length; r++)
        for (let c = 0; c < g.cells[r].length; c++)
            if (cells.indexOf(g.cells[r][c]) >= 0) {
                top = Math.min(top, r);
                bottom = Math.max(bottom, r);
                left = Math.min(left, c);
                right = Math.max(right, c);
            }
    for (let r = top; r <= bottom; r++)
        for (let c = left; c <= right; c++) if (cells.indexOf(g.cells[r][c]) < 0) return null;
    return {cells: cells, top: top, left: left, rows: bottom - top + 1, columns: right - left + 1};
}

function sameSize(cells, vertical) {
    if (!cells.length) return 0;
    const size = Math.max(...cells.map((c) => (vertical ? c.offsetHeight : c.offsetWidth)));
    for (const c of cells) c.style.setProperty(vertical ? 'height' : 'width', size + 'px');
    return 1;
}

function tableCells(whole) {
    const cell = currentCell();
    if (!cell) return [];
    return whole ? Array.from(cell.closest('table').querySelectorAll('td, th')) : selectedCells();
}

Object.assign(O, {
    tableSelected: () => {
        const range = currentRange();
        if (!range) return 0;
        if (events.selectedNode && events.selectedNode.localName === 'table') return 1;
        const root = elementOf(range.commonAncestorContainer);
        if (!root) return 0;
        for (const t of root.getElementsByTagName('table')) {
            const whole = document.createRange();
            whole.selectNode(t);
            if (range.compareBoundaryPoints(Range.START_TO_START, whole) <= 0 &&
                range.compareBoundaryPoints(Range.END_TO_END, whole) >= 0) return 1;
        }
        return 0;
    },
    cellSelected: () => (selectedCells().length ? 1 : 0),
    allCellsSelected: () => {
        const cells = selectedCells();
        if (!cells.length) return 0;
        return cells.length === cells[0].closest('table').querySelectorAll('td, th').length ? 1 : 0;
    },
    cellList: () => ref(selectedCells()),
    rightBottomCell: () => {
        const cells = selectedCells();
        if (!cells.length) return 0;
        const g = grid(cells[0].closest('table'));
        let best = null, bestPos = [-1, -1];
        for (const c of cells) {
            const p = positionIn(g, c);
            if (p && (p[0] > bestPos[0] || (p[0] === bestPos[0] && p[1] > bestPos[1]))) {
                best = c;
                bestPos = p;
            }
        }
        return ref(best);
    },
    selectCells: (scope) => {
        const cell = currentCell();
        if (!cell) return 0;
        const table = cell.closest('table');
        const range = document.createRange();
        if (scope === 0) {
            range.selectNodeContents(table);
        } else if (scope === 1) {
            range.selectNodeContents(cell);
        } else if (scope === 2) {
            range.selectNodeContents(cell.parentNode);
        } else {
            const g = grid(table);
            const column = positionIn(g, cell)[1];
            const first = g.cells.find((row) => row[column]);
            const last = [...g.cells].reverse().find((row) => row[column]);
            range.setStartBefore(first[column].firstChild || first[column]);
            range.setEnd(last[column], last[column].childNodes.length);
        }
        return select(range);
    },
    insertRows: (below, count) => insertRows(!!below, count),
    insertColumns: (right, count) => insertColumns(!!right, count),
    removeRow: () => {
        const cell = currentCell();
        if (!cell) return 0;
        cell.parentNode.remove();
        return 1;
    },
    removeColumn: () => {
        const cell = currentCell();
        if (!cell) return 0;
        const g = grid(cell.closest('table'));
        const column = positionIn(g, cell)[1];
        const gone = new Set(g.cells.map((row) => row[column]).filter((c) => c));
        for (const c of gone) {
            if (c.colSpan > 1) c.colSpan -= 1;
            else c.remove();
        }
        return 1;
    },
    canMerge: () => (selectedBlock() ? 1 : 0),
    canSplit: () => {
        const cell = currentCell();
        return cell && (cell.colSpan > 1 || cell.rowSpan > 1) ? 1 : 0;
    },
    merge: () => {
        const block = selectedBlock();
        if (!block) return 0;
        const g = grid(block.cells[0].closest('table'));
        const keep = g.cells[block.top][block.left];
        for (const c of block.cells) {
            if (c === keep) continue;
            while (c.firstChild) keep.appendChild(c.firstChild);
            c.remove();
        }
        keep.colSpan = block.columns;
        keep.rowSpan = block.rows;
        return 1;
    },
    split: (rows, columns) => {
        const cell = currentCell();
        if (!cell || (cell.colSpan <= 1 && cell.rowSpan <= 1)) return 0;
        const g = grid(cell.closest('table'));
        const at = positionIn(g, cell);
        const spanRows = cell.rowSpan, spanColumns = cell.colSpan;
        cell.rowSpan = 1;
        cell.colSpan = 1;
        for (let r = 0; r < spanRows; r++) {
            const row = g.rows[at[0] + r];
            if (!row) break;
            const anchor = g.cells[at[0] + r][at[1]];
            for (let c = r === 0 ? 1 : 0; c < spanColumns; c++) {
                const fresh = fill(newCellLike(cell));
                if (r === 0) cell.parentNode.insertBefore(fresh, cell.nextSibling);
                else if (anchor && anchor !== cell && anchor.parentNode === row) row.insertBefore(fresh, anchor);
                else {
                    const after = g.cells[at[0] + r].slice(at[1] + spanColumns).find((x) => x && x.parentNode === row);
                    row.insertBefore(fresh, after || null);
                }
            }
        }
        return rows >= 0 && columns >= 0 ? 1 : 0;
    },
    sameHeight: (whole) => sameSize(tableCells(whole), true),
    sameWidth: (whole) => sameSize(tableCells(whole), false),
    removeSizeStyle: (vertical, whole) => {
        const cells = tableCells(whole);
        for (const c of cells) c.style.removeProperty(vertical ? 'height' : 'width');
        return cells.length ? 1 : 0;
    },
});
