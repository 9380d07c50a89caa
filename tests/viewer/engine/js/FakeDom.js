// A small stand-in for the page DOM, enough for the engine's page scripts to run without a web view.
// Trees are built with E(tag, attributes, children), T(text) and C(comment); Doc(root) makes the document.
var alerts = [];
function alert(text) { alerts.push(String(text)); }

function FakeNode(type, name) {
    this.nodeType = type;
    this.nodeName = name;
    this.parentNode = null;
    this.childNodes = [];
    this.attributes = {};
    this.style = {};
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
    this.walk(function (n) { if (n.nodeType == 1 && n.nodeName == tag) found.push(n); });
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

var document = null;
var selectionRange = null;
var window = {
    getComputedStyle: function (element) { return element.computed || { backgroundImage: "none" }; },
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
    return doc;
}
// Finds an element by id in the current document (test helper).
function $(id) { return document.getElementById(id); }
