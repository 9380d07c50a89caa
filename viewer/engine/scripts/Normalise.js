// Prepares a page that has just loaded, in one call: reflowable pages lose the margins of html and body and
// their media that would start on their own; MathML inside an epub:switch replaces the switch; a reflowable
// page is then measured. The result tells the engine the writing mode, the media ids it stopped, the
// viewport contents and the scroll width (-1 when not measured). events: the names of the media events;
// vertical: whether the page runs in vertical lines, as its styles were prepared.
(function (reflowable, firstMediaId, events, vertical) {
    var result = { vertical: !!vertical, mediaIds: [], viewports: [], scrollWidth: -1 };
    var html = document.documentElement;
    var body = document.body;
    if (reflowable) {
        [html, body].forEach(function (element) {
            if (!element || !element.style) return;
            element.style.margin = "0px";
            element.style.marginLeft = "0px";
            element.style.padding = "0px";
        });
    }
    // The writing mode is the document's own. Right-to-left columns turn the body right to left and set its
    // children back to left to right, as the document's dir attributes give them; a document that runs right
    // to left by its style sheets alone gets the attribute that says so. A vertical page runs its columns
    // from the right by its writing mode, so it keeps every direction its document gives it.
    var columnSheet = null;
    var styles = document.getElementsByTagName("style");
    for (var st = 0; reflowable && st < styles.length && !columnSheet; st++) {
        if (styles[st].sheet && styles[st].textContent.indexOf(":where(body > :dir(ltr))") >= 0)
            columnSheet = styles[st].sheet;
    }
    if (columnSheet && result.vertical) {
        for (var r = 0; r < columnSheet.cssRules.length; r++) {
            if (columnSheet.cssRules[r].style) columnSheet.cssRules[r].style.removeProperty("direction");
        }
    } else if (columnSheet && body && !body.hasAttribute("dir")) {
        columnSheet.disabled = true;
        var own = window.getComputedStyle(body).direction;
        columnSheet.disabled = false;
        if (own === "rtl") body.setAttribute("dir", "rtl");
    }
    // Switches by their local name, whatever prefix the page gives them; the last one first.
    var switches = document.getElementsByTagNameNS("*", "switch");
    for (var i = switches.length - 1; i >= 0; i--) {
        var element = switches[i];
        var end = element.nextSibling;
        var walker = document.createTreeWalker(document, NodeFilter.SHOW_ALL, null, false);
        walker.currentNode = element;
        var math = null;
        for (var node = walker.nextNode(); node && node !== end; node = walker.nextNode()) {
            if (node.nodeName.indexOf("math") >= 0) {
                math = node;
                break;
            }
        }
        if (!math || !element.parentNode) continue;
        element.parentNode.insertBefore(math.cloneNode(true), element);
        element.parentNode.removeChild(element);
    }
    if (reflowable) {
        var objects = document.getElementsByTagName("object");
        var counter = firstMediaId;
        for (var o = 0; o < objects.length; o++) {
            var id = objects[o].getAttribute("id") || "";
            var params = document.getElementsByTagName("param");
            for (var p = 0; p < params.length; p++) {
                var value = params[p].getAttribute("value");
                if (value === null || value.indexOf("autostart=true") < 0) continue;
                params[p].setAttribute("value", value.split("autostart=true").join("autostart=false"));
                if (!id) {
                    id = "quorMultiID" + counter++;
                    objects[o].setAttribute("id", id);
                }
                result.mediaIds.push(id);
                if (typeof objects[o].sendEvent == "function") objects[o].sendEvent(events.stop);
            }
        }
    }
    result.nextMediaId = typeof counter == "number" ? counter : firstMediaId;
    var metas = document.getElementsByTagName("meta");
    for (var m = 0; m < metas.length; m++) {
        if (metas[m].getAttribute("name") === "viewport") result.viewports.push(metas[m].getAttribute("content") || "");
    }
    if (reflowable && body) result.scrollWidth = body.scrollWidth;
    return JSON.stringify(result);
})
