// Appends an empty page of the given size at the end of the body, so that an item ends on a full spread.
(function (width, height) {
    var body = document.body;
    if (!body) return 0;
    var page = document.createElement("div");
    page.style.width = width + "px";
    page.style.height = height + "px";
    page.style.margin = "0px";
    page.appendChild(document.createElement("p")).appendChild(document.createElement("br"));
    body.appendChild(page);
    return 1;
})
