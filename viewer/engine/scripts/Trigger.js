// Carries out the EPUB trigger elements that observe a click on the element with the given id. Media
// elements of the page are native audio and video, so the actions map onto their own controls; an element
// that still offers sendEvent gets the events themselves. Returns the number of triggers carried out, -1
// when the page has none. events: the names of the media events.
(function (id, events) {
    var OPS = "http://www.idpf.org/2007/ops";
    var body = document.body;
    var triggers = body ? body.getElementsByTagNameNS(OPS, "trigger") : [];
    if (triggers.length == 0)
        return -1;
    id = String(id).toUpperCase();
    function attribute(element, name) {
        var value = element.getAttribute(name);
        return value === null ? "" : value.toUpperCase();
    }
    function send(target, event, value) {
        if (typeof target.sendEvent == "function") {
            if (value === undefined)
                target.sendEvent(event);
            else
                target.sendEvent(event, value);
            return;
        }
        if (event == events.stop && typeof target.pause == "function") {
            target.pause();
            target.currentTime = 0;
        } else if (event == events.play && typeof target.play == "function") {
            if (value === false)
                target.pause();
            else
                target.play();
        } else if (event == events.mute && "muted" in target) {
            target.muted = value === undefined ? !target.muted : value;
        }
    }
    var done = 0;
    for (var i = 0; i < triggers.length; i++) {
        var trigger = triggers[i];
        if (attribute(trigger, "ev:observer") != id || attribute(trigger, "ev:event") != "CLICK")
            continue;
        var target = document.getElementById(trigger.getAttribute("ref"));
        var action = attribute(trigger, "action");
        if (action == "PLAY") {
            if (target) {
                send(target, events.stop);
                send(target, events.play);
            }
        } else if (action == "RESUME") {
            if (target)
                send(target, events.play, true);
        } else if (action == "PAUSE") {
            if (target)
                send(target, events.play, false);
        } else if (action == "MUTE") {
            if (target)
                send(target, events.mute, target.sendEvent ? undefined : true);
        } else if (action == "UNMUTE") {
            if (target)
                send(target, events.mute, target.sendEvent ? undefined : false);
        } else if (action == "SHOW") {
            if (target)
                target.style.visibility = "";
        } else if (action == "HIDE") {
            if (target)
                target.style.visibility = "hidden";
        } else {
            continue;
        }
        done++;
    }
    return done;
})
