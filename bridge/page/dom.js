// Documents, nodes, attributes and styles.

function createIn(doc, tag) {
    return doc.createElement(tag);
}

function ownerOf(node) {
    return node.nodeType === 9 ? node : node.ownerDocument;
}

function nextInOrder(node) {
    if (node.firstChild) return node.firstChild;
    for (let n = node; n; n = n.parentNode) if (n.nextSibling) return n.nextSibling;
    return null;
}

function previousInOrder(node) {
    let n = node.previousSibling;
    if (!n) return node.parentNode;
    while (n.lastChild) n = n.lastChild;
    return n;
}

// The document's markup as it stands, without the library's overlay.
function serialize(node) {
    const host = overlay.host && overlay.host.parentNode ? overlay.host : null;
    const parent = host ? host.parentNode : null;
    const next = host ? host.nextSibling : null;
    if (host) quietly(() => parent.removeChild(host));
    try {
        if (node.nodeType === 9) {
            if (document.contentType === 'text/html') {
                const type = document.doctype ? '<!DOCTYPE ' + document.doctype.name + '>' : '';
                return type + document.documentElement.outerHTML;
            }
            return new XMLSerializer().serializeToString(node);
        }
        if (isElement(node) && node.outerHTML !== undefined) return node.outerHTML;
        return new XMLSerializer().serializeToString(node);
    } finally {
        if (host) quietly(() => parent.insertBefore(host, next));
    }
}

function imageMapOf(img) {
    const name = (img.getAttribute('usemap') || '').replace(/^#/, '');
    if (!name) return null;
    for (const map of document.getElementsByTagName('map'))
        if (map.getAttribute('name') === name || map.id === name) return map;
    return null;
}

function imageOfMap(map) {
    if (!map) return null;
    const name = map.getAttribute('name') || map.id;
    for (const img of document.getElementsByTagName('img'))
        if ((img.getAttribute('usemap') || '').replace(/^#/, '') === name) return img;
    return null;
}

function nodeRect(node) {
    if (isElement(node)) return docRect(node.getBoundingClientRect());
    const range = document.createRange();
    range.selectNodeContents(node);
    return docRect(range.getBoundingClientRect());
}

Object.assign(O, {
    byId: (id) => ref(document.getElementById(id)),
    byTag: (tag) => ref(document.getElementsByTagName(tag)),
    create: (tag) => ref(createIn(document, tag)),
    createHtml: (tag) => {
        const b = body();
        return b ? ref(b.ownerDocument.createElementNS(XHTML, tag)) : 0;
    },
    byMarkup: (markup) => {
        const range = document.createRange();
        range.selectNodeContents(body() || document.documentElement);
        return ref(Array.from(range.createContextualFragment(markup).childNodes));
    },
    createMath: (name) => ref(document.createElementNS(MATHML, name)),
    mathMarkup: (markup) => {
        const text = /xmlns\s*=/.test(markup) ? markup : markup.replace(/^(\s*<[^\s/>]+)/, '$1 xmlns="' + MATHML + '"');
        const parsed = new DOMParser().parseFromString(text, 'application/xml');
        if (parsed.getElementsByTagName('parsererror').length) return 0;
        return ref(document.importNode(parsed.documentElement, true));
    },
    rootChildren: () => ref(document.childNodes),
    source: () => serialize(document),
    charset: () => document.characterSet,
    debug: () => 'url=' + document.URL + ' type=' + document.contentType + ' ready=' + document.readyState +
        ' nodes=' + document.getElementsByTagName('*').length + ' title=' + document.title,
    decodeUrl: (text) => {
        try {
            return decodeURIComponent(text);
        } catch (e) {
            return text;
        }
    },

    parent: (id) => ref(obj(id).parentNode),
    first: (id) => ref(obj(id).firstChild),
    last: (id) => ref(obj(id).lastChild),
    prev: (id) => ref(obj(id).previousSibling),
    next: (id) => ref(obj(id).nextSibling),
    prevNode: (id) => ref(previousInOrder(obj(id))),
    nextNode: (id) => ref(nextInOrder(obj(id))),
    children: (id) => ref(obj(id).childNodes),
    length: (id) => obj(id).length >>> 0,
    item: (id, i) => {
        const list = obj(id);
        return i < list.length ? ref(list[i]) : 0;
    },
    nearestElement: (id) => {
        let n = obj(id);
        while (n && n.nodeType !== 1) n = n.parentNode;
        return ref(n);
    },
    same: (a, b) => (obj(a).isSameNode(obj(b)) ? 1 : 0),
    imgOfArea: (id) => ref(imageOfMap(obj(id).closest('map'))),
    imgOfMap: (id) => ref(imageOfMap(obj(id))),
    areasOfImg: (id) => {
        const map = imageMapOf(obj(id));
        return map ? ref(Array.from(map.getElementsByTagName('area'))) : 0;
    },
    mapOfImg: (id) => ref(imageMapOf(obj(id))),

    name: (id) => obj(id).nodeName,
    type: (id) => obj(id).nodeType,
    value: (id) => obj(id).nodeValue || '',
    markup: (id) => serialize(obj(id)),
    idName: (id) => {
        const n = obj(id);
        return isElement(n) && n.namespaceURI === XHTML ? n.id : '';
    },
    plainText: (id) => {
        const n = obj(id);
        return (isElement(n) && n.innerText !== undefined ? n.innerText : n.textContent) || '';
    },
    baseUrl: (id) => obj(id).baseURI || '',
    definedAttrs: (id) => {
        const n = obj(id);
        if (!isElement(n)) return '';
        return Array.from(n.attributes).map((a) => a.name + '="' + a.value.replace(/"/g, '&quot;') + '"').join(' ');
    },
    computedAll: (id) => {
        const e = elementOf(obj(id));
        if (!e) return '';
        const style = getComputedStyle(e);
        const parts = [];
        for (let i = 0; i < style.length; i++) parts.push(style[i] + ': ' + style.getPropertyValue(style[i]) + ';');
        return parts.join(' ');
    },
    absRect: (id) => H.roundRect(nodeRect(obj(id))),
    naturalSize: (id) => {
        const n = obj(id);
        if (!n || !('naturalWidth' in n)) return null;
        return [n.naturalWidth, n.naturalHeight];
    },

    insertChild: (parent, child, before) => {
        obj(parent).insertBefore(obj(child), obj(before));
        return 1;
    },
    insertBefore: (id, tag) => {
        const n = obj(id);
        const e = createIn(ownerOf(n), tag);
        n.parentNode.insertBefore(e, n);
        return ref(e);
    },
    insertNext: (id, tag) => {
        const n = obj(id);
        const e = createIn(ownerOf(n), tag);
        n.parentNode.insertBefore(e, n.nextSibling);
        return ref(e);
    },
    appendNode: (id, tag, where) => {
        const n = obj(id);
        const target = where === 0 ? ownerOf(n).getElementsByTagName('body')[0] : n;
        if (!target) return 0;
        return ref(target.appendChild(createIn(ownerOf(n), tag)));
    },
    insertNode: (id, tag) => {
        const n = obj(id);
        return ref(n.appendChild(createIn(ownerOf(n), tag)));
    },
    modifyNode: (id, tag) => {
        const n = obj(id);
        if (!n.parentNode) return 0;
        const e = createIn(ownerOf(n), tag);
        if (isElement(n)) for (const a of Array.from(n.attributes)) e.setAttributeNS(a.namespaceURI, a.name, a.value);
        while (n.firstChild) e.appendChild(n.firstChild);
        n.parentNode.replaceChild(e, n);
        return ref(e);
    },
    copy: (id, deep) => ref(obj(id).cloneNode(!!deep)),
    del: (id) => {
        const n = obj(id);
        if (!n.parentNode) return 0;
        return ref(n.parentNode.removeChild(n));
    },
    removeSelf: (id) => {
        const n = obj(id);
        if (!n.parentNode) return 0;
        n.remove();
        return 1;
    },
    removeChildren: (id) => {
        const n = obj(id);
        while (n.firstChild) n.removeChild(n.firstChild);
        return 1;
    },
    removeByEditor: (id, otherId) => {
        const n = obj(id);
        const other = obj(otherId);
        const scope = n.parentNode || n;
        if (!other || !other.parentNode || !scope.contains(other)) return 0;
        return ref(other.parentNode.removeChild(other));
    },
    replaceChild: (newId, oldId) => {
        const old = obj(oldId);
        if (!old.parentNode) return 0;
        old.parentNode.replaceChild(obj(newId), old);
        return 1;
    },
    // Splits the tree before the second node, up to the nodes' common ancestor; returns the new top node.
    splitNodes: (firstId, secondId) => {
        const first = obj(firstId);
        const second = obj(secondId);
        const range = document.createRange();
        range.setStartBefore(first);
        range.setEndBefore(second);
        const ancestor = range.commonAncestorContainer;
        let node = second;
        let top = null;
        while (node.parentNode && node.parentNode !== ancestor) {
            const parent = node.parentNode;
            const clone = parent.cloneNode(false);
            while (node) {
                const following = node.nextSibling;
                clone.appendChild(node);
                node = following;
            }
            parent.parentNode.insertBefore(clone, parent.nextSibling);
            node = clone;
            top = clone;
        }
        return ref(top || second);
    },
    setText: (id, text) => {
        obj(id).textContent = text;
        return 1;
    },
    setScript: (id, code) => {
        obj(id).textContent = code;
        return 1;
    },
    // A script element runs when it is inserted: a fresh copy takes the old one's place.
    runScript: (id) => {
        const old = obj(id);
        if (!isElement(old) || old.localName !== 'script' || !old.parentNode) return 0;
        const fresh = ownerOf(old).createElementNS(old.namespaceURI || XHTML, 'script');
        for (const a of Array.from(old.attributes)) fresh.setAttribute(a.name, a.value);
        fresh.textContent = old.textContent;
        old.parentNode.replaceChild(fresh, old);
        return 1;
    },

    getAttr: (id, name) => {
        const n = obj(id);
        return isElement(n) ? n.getAttribute(name) || '' : '';
    },
    setAttr: (id, name, value) => {
        const n = obj(id);
        if (!isElement(n)) return 0;
        n.setAttribute(name, value);
        return 1;
    },
    removeAttr: (id, name) => {
        const n = obj(id);
        if (!isElement(n)) return 0;
        n.removeAttribute(name);
        return 1;
    },
    hasAttr: (id, name) => (isElement(obj(id)) && obj(id).hasAttribute(name) ? 1 : 0),
    attrNames: (id) => (isElement(obj(id)) ? obj(id).getAttributeNames().join(' ') : ''),

    inlineStyle: (id) => (isElement(obj(id)) && obj(id).style ? ref(obj(id).style) : 0),
    styleLength: (id) => obj(id).length,
    styleItem: (id, i) => obj(id).item(i) || '',
    getInline: (id, name) => (isElement(obj(id)) && obj(id).style ? obj(id).style.getPropertyValue(name) : ''),
    setInline: (id, name, value) => {
        const n = obj(id);
        if (!isElement(n) || !n.style) return 0;
        n.style.setProperty(name, value, '');
        return 1;
    },
    computed: (id) => {
        const e = obj(id);
        return isElement(e) ? ref(getComputedStyle(e)) : 0;
    },
    computedProp: (id, name) => {
        const e = elementOf(obj(id));
        if (!e) return '';
        const style = getComputedStyle(e);
        const value = style.getPropertyValue(name);
        // Prefixed names the engine no longer knows answer with their standard property.
        if (value === '' && /^-(epub|webkit)-/.test(name)) return style.getPropertyValue(name.replace(/^-(epub|webkit)-/, ''));
        return value;
    },
    propValue: (id, name) => {
        const style = obj(id);
        if (typeof style.getPropertyCSSValue === 'function') {
            const value = style.getPropertyCSSValue(name);
            if (value) return ref(value);
        }
        const text = style.getPropertyValue(name);
        return text === '' ? 0 : ref({cssText: text, cssValueType: H.cssValueType(text)});
    },
    cssType: (id) => obj(id).cssValueType,
    cssText: (id) => obj(id).cssText || '',
    isShorthand: (name) => (longhandsOf(name).length > 1 ? 1 : 0),
    longhands: (name) => longhandsOf(name).join(' '),
    applyClass: (cls) => classOnSelection(cls, true),
    removeClass: (cls) => classOnSelection(cls, false),
});

// The longhand properties a shorthand sets: those a scratch element's style holds after setting it.
function longhandsOf(name) {
    const scratch = document.createElementNS(XHTML, 'div').style;
    scratch.setProperty(name, 'initial');
    const names = [];
    for (let i = 0; i < scratch.length; i++) names.push(scratch[i]);
    return names.length === 1 && names[0] === name ? [] : names;
}

// The elements the selection touches (the caret's element when it is collapsed).
function selectedElements() {
    const selection = window.getSelection();
    if (!selection || !selection.rangeCount) return [];
    const range = selection.getRangeAt(0);
    if (range.collapsed) {
        const e = elementOf(range.startContainer);
        return e ? [e] : [];
    }
    const found = [];
    const root = range.commonAncestorContainer;
    const walker = document.createTreeWalker(root.nodeType === 1 ? root : root.parentNode, NodeFilter.SHOW_ELEMENT);
    for (let e = walker.currentNode; e; e = walker.nextNode()) if (range.intersectsNode(e) && e !== body()) found.push(e);
    return found.length ? found : [elementOf(range.startContainer)];
}

function classOnSelection(cls, add) {
    const elements = selectedElements();
    for (const e of elements) add ? e.classList.add(cls) : e.classList.remove(cls);
    return elements.length ? 1 : 0;
}
