// Moves the body's background image into a layer of the viewport's size, so that a fixed-layout page keeps
// its background when the body is scaled. Returns 0 when there was nothing to move, 1 otherwise.
(function (width, height) {
    var body = document.body;
    if (!body)
        return 0;
    var style = window.getComputedStyle(body);
    if (style.backgroundImage == "none")
        return 0;
    var layer = document.createElement("div");
    layer.style.width = width + "px";
    layer.style.height = height + "px";
    layer.style.margin = "0px";
    layer.style.padding = "0px";
    layer.style.position = "absolute";
    layer.style.left = "0px";
    layer.style.top = "0px";
    layer.style.zIndex = "-100000";
    var names = ["backgroundColor", "backgroundImage", "backgroundRepeat", "backgroundPosition",
                 "backgroundSize", "backgroundOrigin", "backgroundClip", "backgroundAttachment"];
    for (var i = 0; i < names.length; i++)
        layer.style[names[i]] = style[names[i]];
    body.style.background = "none";
    body.appendChild(layer);
    return 1;
})
