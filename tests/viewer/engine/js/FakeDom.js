// A small stand-in for the page DOM, enough for the engine's page scripts to run without a web view.
// Trees are built with E(tag, attributes, children), T(text) and C(comment); Doc(root) makes the document.
var alerts = [];
function alert(text) { alerts.push(String(text)); }

// A declaration block: properties by their script names (fontFamily), as the scripts set them, and the
// getPropertyValue/setProperty pair by their CSS names (font-family), with priorities.
function FakeStyle(values) {
    for (var name in values || {}) this[name] = values[name];
}
FakeStyle.scriptName = function (name) {
    return name.replace(/-([a-z])/g, function (all, letter) { return letter.toUpperCase(); });
};
FakeStyle.prototype.getPropertyValue = function (name) { return this[FakeStyle.scriptName(name)] || ""; };
FakeStyle.prototype.getPropertyPriority = function (name) { return (this.priorities || {})[name] || ""; };
FakeStyle.prototype.setProperty = function (name, value, priority) {
    this[FakeStyle.scriptName(name)] = value;
    this.priorities = this.priorities || {};
    this.priorities[name] = priority || "";
};

function FakeNode(type, name) {
    this.nodeType = type;
    this.nodeName = name;
    this.parentNode = null;
    this.childNodes = [];
    this.attributes = {};
    this.style = new FakeStyle();
}
Object.defineProperty(FakeNode.prototype, "firstChild", {
    get: function () { return this.childNodes.length ? this.childNodes[0] : null; }
});
Object.defineProperty(FakeNode.prototype, "nextSibling", {
    get: function () {
        if (!this.parentNode) return null;
        var siblings = this.parentNode.childNodes;
        var i = siblings.indexOf(this);
        return i + 1 < siblings.length ? siblings[i + 1] : null;
    }
});
Object.defineProperty(FakeNode.prototype, "tagName", { get: function () { return this.nodeName.toUpperCase(); } });
FakeNode.prototype.getAttribute = function (name) {
    return Object.prototype.hasOwnProperty.call(this.attributes, name) ? this.attributes[name] : null;
};
FakeNode.prototype.setAttribute = function (name, value) { this.attributes[name] = String(value); };
Object.defineProperty(FakeNode.prototype, "textContent", {
    get: function () {
        if (this.nodeType == 3) return this.nodeValue;
        return this.childNodes.map(function (c) { return c.nodeType == 8 ? "" : c.textContent; }).join("");
    },
    set: function (text) {
        this.childNodes = [];
        this.appendChild(T(text));
    }
});
FakeNode.prototype.insertBefore = function (child, before) {
    if (!before) return this.appendChild(child);
    this.appendChild(child);
    this.childNodes.pop();
    this.childNodes.splice(this.childNodes.indexOf(before), 0, child);
    return child;
};
FakeNode.prototype.appendChild = function (child) {
    child.parentNode = this;
    child.ownerDocument = this.ownerDocument;
    this.childNodes.push(child);
    return child;
};
FakeNode.prototype.walk = function (visit) {
    for (var i = 0; i < this.childNodes.length; i++) {
        visit(this.childNodes[i]);
        this.childNodes[i].walk(visit);
    }
};
FakeNode.prototype.getElementsByTagName = function (tag) {
    var found = [];
    this.walk(function (n) { if (n.nodeType == 1 && (tag == "*" || n.nodeName == tag)) found.push(n); });
    return found;
};
FakeNode.prototype.getElementsByTagNameNS = function (ns, tag) {
    var found = [];
    this.walk(function (n) { if (n.nodeType == 1 && n.namespaceURI == ns && n.localName == tag) found.push(n); });
    return found;
};

function E(tag, attributes, children) {
    var node = new FakeNode(1, tag);
    var colon = tag.indexOf(":");
    node.localName = colon < 0 ? tag : tag.substring(colon + 1);
    node.namespaceURI = colon < 0 ? "http://www.w3.org/1999/xhtml" : "http://www.idpf.org/2007/ops";
    node.attributes = attributes || {};
    (children || []).forEach(function (c) { node.appendChild(c); });
    return node;
}
function T(text) { var n = new FakeNode(3, "#text"); n.nodeValue = text; return n; }
function C(text) { var n = new FakeNode(8, "#comment"); n.nodeValue = text; return n; }

// Linked style sheets by address, as a synchronous request reads them; any other address fails.
var sheets = {};
function XMLHttpRequest() {}
XMLHttpRequest.prototype.open = function (method, href, async) { this.href = href; this.async = async; };
XMLHttpRequest.prototype.send = function () {
    if (this.async !== false || !Object.prototype.hasOwnProperty.call(sheets, this.href)) throw new Error("no file");
    this.status = 200;
    this.responseText = sheets[this.href];
};

var document = null;
var selectionRange = null;
var window = {
    getComputedStyle: function (element) { return element.computed || new FakeStyle({ backgroundImage: "none" }); },
    getSelection: function () {
        return {
            getRangeAt: function (i) { if (!selectionRange) throw new Error("no range"); return selectionRange; },
            removeAllRanges: function () { selectionRange = null; },
            addRange: function (r) { selectionRange = r; }
        };
    }
};
function Doc(root) {
    var doc = {
        documentElement: root,
        body: root.getElementsByTagName("body")[0] || null,
        getElementById: function (id) {
            var hit = null;
            if (root.getAttribute("id") === id) return root;
            root.walk(function (n) { if (!hit && n.nodeType == 1 && n.getAttribute("id") === id) hit = n; });
            return hit;
        },
        styleSheets: [],
        getElementsByTagName: function (tag) {
            return (tag == "*" || root.nodeName == tag ? [root] : []).concat(root.getElementsByTagName(tag));
        },
        createElement: function (tag) { var n = E(tag); n.ownerDocument = doc; return n; },
        createRange: function () {
            return {
                setStart: function (n, o) { this.startContainer = n; this.startOffset = o; },
                setEnd: function (n, o) { this.endContainer = n; this.endOffset = o; },
                selectNodeContents: function (n) {
                    this.setStart(n, 0);
                    this.setEnd(n, n.nodeType == 3 ? n.nodeValue.length : n.childNodes.length);
                }
            };
        }
    };
    root.ownerDocument = doc;
    root.walk(function (n) { n.ownerDocument = doc; });
    document = doc;
    alerts = [];
    selectionRange = null;
    sheets = {};
    return doc;
}
// Finds an element by id in the current document (test helper).
function $(id) { return document.getElementById(id); }
