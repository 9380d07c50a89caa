// Position paths of the reading engine: "/" and a step index per level from the root element down, element
// ids as "[id]" assertions, and ":offset" on the last step. Run into a page one function at a time, in the
// order below; the engine calls them by name. Node access is limited to nodeType, parentNode, firstChild,
// nextSibling, getAttribute and style, so the functions run on any tree that offers those.

function indexParent(element) {
    var node = element.parentNode.firstChild;
    var index = node.nodeType == 3 ? 1 : (node.nodeType == 1 ? 2 : 0);
    while (node !== element) {
        var next = node.nextSibling;
        if (!next) {
            alert("error");
            return index;
        }
        index += next.nodeType == node.nodeType ? 2 : 1;
        node = next;
    }
    return index;
}

function getCfiOfElement(node, offset) {
    var cfi = "/" + indexParent(node) + ":" + offset;
    var root = node.ownerDocument.documentElement;
    for (var parent = node.parentNode; parent && parent !== root && parent.nodeType == 1;
         parent = parent.parentNode) {
        var id = parent.getAttribute("id");
        cfi = "/" + indexParent(parent) + (id !== null ? "[" + id + "]" : "") + cfi;
    }
    return cfi;
}

function wrappingCfi(cfi) {
    return "epubcfi(" + cfi + ")";
}

function breakingCfi(cfi) {
    var open = cfi.indexOf("(");
    var close = cfi.indexOf(")", open + 1);
    return cfi.substring(open + 1, close < 0 ? cfi.length : close);
}

function getElementAtIndex(node, index) {
    if (node.nodeType == 3)
        return -1;
    var child = node.firstChild;
    if (!child) {
        alert("error");
        throw new Error("error");
    }
    var number = child.nodeType == 3 ? 1 : (child.nodeType == 1 ? 2 : 0);
    if (index < number) {
        alert("error2");
        return;
    }
    while (number < index) {
        var next = child.nextSibling;
        if (!next) {
            alert("error");
            throw new Error("error");
        }
        number += next.nodeType == child.nodeType ? 2 : 1;
        child = next;
    }
    return number == index ? child : null;
}

function getElementOfCfi(cfi) {
    var node = document.documentElement;
    var steps = String(cfi).split("/");
    for (var i = 1; i < steps.length; i++) {
        var step = steps[i];
        var bracket = step.indexOf("[");
        if (bracket >= 0)
            step = step.substring(0, bracket);
        var colon = step.indexOf(":");
        if (colon >= 0) {
            return {
                textNode: getElementAtIndex(node, parseInt(step.substring(0, colon), 10)),
                textOffset: step.substring(colon + 1)
            };
        }
        node = getElementAtIndex(node, parseInt(step, 10));
        if (node === -1) {
            alert("error");
            return -1;
        }
        if (!node)
            return node;
    }
    return node;
}

function getElementOfStartCfi(cfi) {
    var found = getElementOfCfi(cfi);
    if (found && found.textNode !== undefined)
        return found;
    return { textNode: found, textOffset: "0" };
}

function getElementOfEndCfi(cfi) {
    var found = getElementOfCfi(cfi);
    if (found && found.textNode !== undefined)
        return found;
    var count = 0;
    for (var child = found.firstChild; child; child = child.nextSibling)
        count++;
    return { textNode: found, textOffset: String(count) };
}

function getCfiOfSelection() {
    var range = window.getSelection().getRangeAt(0);
    return getCfiOfElement(range.startContainer, range.startOffset);
}

function getCfiOfSelectionStart() {
    var range = window.getSelection().getRangeAt(0);
    return getCfiOfElement(range.startContainer, range.startOffset);
}

function getCfiOfSelectionEnd() {
    var range = window.getSelection().getRangeAt(0);
    return getCfiOfElement(range.endContainer, range.endOffset);
}

function selectElementContents(element) {
    if (window.getSelection && document.createRange) {
        var range = document.createRange();
        range.selectNodeContents(element);
        var selection = window.getSelection();
        selection.removeAllRanges();
        selection.addRange(range);
    } else if (document.body && document.body.createTextRange) {
        var textRange = document.body.createTextRange();
        textRange.moveToElementText(element);
        textRange.select();
    }
}

function SetSelectionFromCFI(cfi) {
    var found = getElementOfCfi(cfi);
    selectElementContents(found && found.textNode !== undefined ? found.textNode : found);
}

function IsVisibleNode(node) {
    for (; node; node = node.parentNode) {
        if (node.nodeType == 1 && node.style && node.style.opacity === "0")
            return false;
    }
    return true;
}

function IsVisibleCfi(cfi) {
    var found = getElementOfCfi(cfi);
    return IsVisibleNode(found && found.textNode !== undefined ? found.textNode : found);
}

function IsVisibleSelection() {
    var range = window.getSelection().getRangeAt(0);
    return IsVisibleNode(range.startContainer) ? "true" : "false";
}

function getCfiNodeOpacityValue(cfi) {
    var found = getElementOfCfi(cfi);
    var node = found && found.textNode !== undefined ? found.textNode : found;
    for (; node; node = node.parentNode) {
        if (node.nodeType != 1 || !node.style)
            continue;
        var opacity = node.style.opacity;
        if (opacity && opacity !== "1")
            return opacity;
    }
    return "1";
}

function SelectTextFromCfi(startCfi, endCfi) {
    if (!window.getSelection || !document.createRange)
        return "fail";
    var start = getElementOfStartCfi(startCfi);
    var end = getElementOfEndCfi(endCfi);
    var range = document.createRange();
    range.setStart(start.textNode, parseInt(start.textOffset, 10));
    range.setEnd(end.textNode, parseInt(end.textOffset, 10));
    var selection = window.getSelection();
    selection.removeAllRanges();
    selection.addRange(range);
    return "success";
}
