// Lays a fixed-layout page out at its own size and scales it by the given factor from its top-left corner,
// moved by x and y pixels: the page is drawn whole wherever its view puts it, and nothing of it scrolls.
(function (scale, x, y, width, height) {
    var html = document.documentElement;
    if (!html || !html.style)
        return 0;
    html.style.width = width + "px";
    html.style.height = height + "px";
    html.style.overflow = "hidden";
    html.style.transformOrigin = "0px 0px";
    html.style.transform = "translate(" + x + "px, " + y + "px) scale(" + scale + ")";
    return 1;
})
