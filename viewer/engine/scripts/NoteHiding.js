// Hides the footnote asides that note references of the same document point to, so that notes show only
// in the note pop-up. Returns how many were hidden.
(function () {
    var body = document.body;
    if (!body)
        return 0;
    var links = body.getElementsByTagName("a");
    var hidden = 0;
    for (var i = 0; i < links.length; i++) {
        var type = links[i].getAttribute("epub:type");
        var href = links[i].getAttribute("href");
        if (type === null || href === null || type.toUpperCase() != "NOTEREF" || href.charAt(0) != "#")
            continue;
        var target = document.getElementById(href.substring(1));
        if (!target || target.tagName.toUpperCase() != "ASIDE")
            continue;
        var targetType = target.getAttribute("epub:type");
        if (targetType === null || targetType.toUpperCase() != "FOOTNOTE")
            continue;
        target.style.display = "none";
        hidden++;
    }
    return hidden;
})
