// The page's style as its book asks for it, before the page is measured. Properties that this web engine no
// longer knows by their -epub- names get their plain and -webkit- forms written beside them: in the page's
// style elements and style attributes, and for linked sheets in a style element after the link. A vertical
// page names the installed CJK face after every font the book names, so that CJK text takes a face with
// upright vertical glyphs. The result is whether the page is vertical. cjkFace: the face's family name.
(function (cjkFace) {
    // The forms each -epub- property is written in, by its name and value; a form without ":" takes the value.
    var forms = function (name, value) {
        if (name == "text-align-last") return ["text-align-last", "-webkit-text-align-last"];
        if (name == "text-emphasis-position") return ["text-emphasis-position", "-webkit-text-emphasis-position"];
        // The older -webkit- property takes "horizontal" where the plain one takes "all".
        return /^all\b/i.test(value) ? ["text-combine-upright", "-webkit-text-combine:horizontal"]
                                     : ["text-combine-upright"];
    };
    var epubProperty = /-epub-(text-align-last|text-emphasis-position|text-combine-horizontal)\s*:\s*([^;}"]*)/gi;
    var plainForms = function (name, value) {
        value = value.replace(/\s+$/, "");
        return forms(name.toLowerCase(), value).map(function (form) {
            return form.indexOf(":") < 0 ? form + ":" + value + "; " : form + "; ";
        }).join("");
    };
    // The declarations' text with the plain forms before each -epub- one.
    var withPlainForms = function (text) {
        return text.replace(epubProperty, function (whole, name, value) { return plainForms(name, value) + whole; });
    };
    // A rule of the plain forms only for each rule of a sheet's text that declares an -epub- property.
    var plainRules = function (text) {
        var rules = "";
        text.replace(/\/\*[\s\S]*?\*\//g, "").replace(/([^{}]*)\{([^{}]*)\}/g, function (whole, selector, body) {
            var declarations = "";
            body.replace(epubProperty, function (all, name, value) { declarations += plainForms(name, value); });
            if (declarations) rules += selector.replace(/^\s+|\s+$/g, "") + " {" + declarations + "}\n";
            return whole;
        });
        return rules;
    };
    var sheetText = function (href) {
        try {
            var request = new XMLHttpRequest();
            request.open("GET", href, false);
            request.send(null);
            return request.status == 200 || request.status == 0 ? request.responseText || "" : "";
        } catch (e) {
            return "";
        }
    };

    var elements = document.getElementsByTagName("*");
    var links = [];
    for (var i = 0; i < elements.length; i++) {
        var element = elements[i];
        var name = String(element.localName || element.nodeName).toLowerCase();
        var inline = element.getAttribute("style");
        if (inline && /-epub-/i.test(inline)) element.setAttribute("style", withPlainForms(inline));
        if (name == "style" && /-epub-/i.test(element.textContent))
            element.textContent = withPlainForms(element.textContent);
        if (name == "link" && /\bstylesheet\b/i.test(element.getAttribute("rel") || "") && element.href)
            links.push(element);
    }
    links.forEach(function (link) {
        var rules = plainRules(sheetText(link.href));
        if (!rules || !link.parentNode) return;
        var style = document.createElement("style");
        style.textContent = rules;
        link.parentNode.insertBefore(style, link.nextSibling);
    });

    var isVertical = function (element) {
        if (!element) return false;
        var style = window.getComputedStyle(element);
        return ["writing-mode", "-webkit-writing-mode", "-epub-writing-mode"].some(function (name) {
            var mode = style.getPropertyValue(name);
            return mode == "vertical-rl" || mode == "vertical-lr";
        });
    };
    var vertical = isVertical(document.documentElement) || isVertical(document.body);
    if (!vertical || !cjkFace) return vertical;

    var face = "\"" + cjkFace + "\"";
    var nameFace = function (style) {
        var family = style && style.getPropertyValue("font-family");
        if (!family || family.indexOf(cjkFace) >= 0) return;
        style.setProperty("font-family", family + ", " + face, style.getPropertyPriority("font-family"));
    };
    var eachRule = function (rules) {
        for (var r = 0; rules && r < rules.length; r++) {
            nameFace(rules[r].style);
            if (rules[r].cssRules) eachRule(rules[r].cssRules);
        }
    };
    for (var s = 0; s < document.styleSheets.length; s++) {
        try {
            eachRule(document.styleSheets[s].cssRules);
        } catch (e) {
            // A sheet whose rules cannot be read keeps its fonts.
        }
    }
    for (var k = 0; k < elements.length; k++) nameFace(elements[k].style);
    // Text in no font of the book's takes the face too.
    var root = document.documentElement;
    var rootFamily = root ? window.getComputedStyle(root).getPropertyValue("font-family") : "";
    if (root && root.style && rootFamily.indexOf(cjkFace) < 0)
        root.style.setProperty("font-family", (rootFamily ? rootFamily + ", " : "") + face, "");
    return vertical;
})
