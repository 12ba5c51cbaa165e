// Translates a running catalogue activity through the program. Run after every completed load of the
// activity's page; the program puts the target language, as a JavaScript string literal, in place of
// each language placeholder and runs Qt's web-channel client (QWebChannel) just before this text.
// The same text also runs as each document of the activity's view is created, before the page's own
// scripts, with the channel placeholder true: it then only opens the channel to the program.
(function () {
    "use strict";

    var AREA_IDS = ["divQ", "divI", "divS", "divE"];
    var FORMULA_CLASSES = ["katex", "katex-display", "katex-html"];
    var OBSERVE_OPTIONS = { childList: true, characterData: true, subtree: true };
    var DEBOUNCE_MS = 150;
    // Per-document state that a later injection into the same document must reach: the pending set,
    // the debounce timer and the channel. Hidden from enumeration, and not writable by the page.
    var STATE_KEY = "__numbaraTranslationState";
    // The document's one connection to the program (a second QWebChannel client on the same transport
    // would take the first one's answers). Hidden and not writable, as the state.
    var HOST_KEY = "__numbaraHost";

    function setLabel(id, html) {
        var element = document.getElementById(id);
        if (element)
            element.innerHTML = html;
    }

    function hasOwn(object, name) {
        return Object.prototype.hasOwnProperty.call(object, name);
    }

    function leadingSpace(text) {
        return text.match(/^\s*/)[0];
    }

    function trailingSpace(text) {
        return text.match(/\s*$/)[0];
    }

    function insideFormula(node) {
        for (var element = node.parentElement; element; element = element.parentElement) {
            for (var i = 0; i < FORMULA_CLASSES.length; ++i) {
                if (element.classList && element.classList.contains(FORMULA_CLASSES[i]))
                    return true;
            }
        }
        return false;
    }

    // Nodes that are never collected nor written: detached, script or style text, formulas, blanks.
    function isSkipped(node) {
        if (!node.parentNode)
            return true;
        var parent = node.parentElement;
        if (parent) {
            var tag = parent.tagName.toUpperCase();
            if (tag === "SCRIPT" || tag === "STYLE")
                return true;
        }
        if (insideFormula(node))
            return true;
        return node.nodeValue.trim() === "";
    }

    // Calls visit for every text node of the content areas, area by area, in document order.
    function eachTextNode(visit) {
        for (var i = 0; i < AREA_IDS.length; ++i) {
            var area = document.getElementById(AREA_IDS[i]);
            if (!area)
                continue;
            var walker = document.createTreeWalker(area, NodeFilter.SHOW_TEXT, null);
            while (walker.nextNode())
                visit(walker.currentNode);
        }
    }

    function isContentChange(mutations) {
        for (var i = 0; i < mutations.length; ++i) {
            if (mutations[i].type === "childList" || mutations[i].type === "characterData")
                return true;
        }
        return false;
    }

    // Runs write with the observer off, so that the bridge's own changes cause no scan. Changes of the
    // page that were still queued would be dropped by disconnecting: they ask for their scan here.
    function withoutObserver(write) {
        var observer = window.translationObserver;
        if (!observer) {
            write();
            return;
        }
        var missed = observer.takeRecords();
        observer.disconnect();
        try {
            write();
        } finally {
            observer.observe(document.body, OBSERVE_OPTIONS);
        }
        if (isContentChange(missed))
            requestScan();
    }

    // Whether the node still shows the translation the bridge wrote into it. Such a text is never a
    // source: the node's source is its originalValue, and sending the translation back to the service
    // as Indonesian would overwrite a good translation with a wrong one.
    function showsTranslation(node) {
        return typeof node.translatedValue === "string" && node.nodeValue === node.translatedValue;
    }

    // The node's source text, untrimmed. A node that shows the page's own text (never translated, or
    // changed by the page after the bridge wrote into it) has that text as its new source.
    function sourceOf(node) {
        if (showsTranslation(node))
            return node.originalValue;
        if (typeof node.translatedValue === "string") {
            delete node.translatedValue;
            node.originalValue = node.nodeValue;
        }
        return node.nodeValue;
    }

    // Writes the cached translations into the page; the observer is off meanwhile, so the bridge's own
    // writes cause no scan. A node is matched by its source text, so a shown translation is never
    // looked up (and translated) again.
    function applyCache() {
        var cache = window.translationCache;
        withoutObserver(function () {
            eachTextNode(function (node) {
                if (isSkipped(node))
                    return;
                var source = sourceOf(node);
                var trimmed = source.trim();
                if (!hasOwn(cache, trimmed))
                    return;
                // The page's text that is written over is what going back to Indonesian restores.
                if (!showsTranslation(node))
                    node.originalValue = source;
                var translated = leadingSpace(source) + cache[trimmed] + trailingSpace(source);
                if (node.nodeValue !== translated)
                    node.nodeValue = translated;
                node.translatedValue = translated;
            });
        });
    }

    // Sends the texts that are neither cached nor pending as one message; repeats stay in the batch.
    function requestTranslations(texts) {
        if (__NUMBARA_LANG__ === "id")
            return;
        if (texts.length === 0)
            return;
        var state = window[STATE_KEY];
        var cache = window.translationCache;
        var batch = texts.filter(function (text) {
            return !hasOwn(cache, text) && !state.pendingTexts.has(text);
        });
        if (batch.length === 0) {
            applyCache();
            return;
        }
        batch.forEach(function (text) {
            state.pendingTexts.add(text);
        });
        state.post(JSON.stringify({ texts: batch }));
    }

    function scanPage() {
        if (__NUMBARA_LANG__ === "id") {
            // Back to the source language: every node that shows a translation gets its source text
            // again; a text the page wrote after the bridge stays, as the page's own.
            withoutObserver(function () {
                eachTextNode(function (node) {
                    if (typeof node.originalValue !== "string")
                        return;
                    if (showsTranslation(node) || typeof node.translatedValue !== "string")
                        node.nodeValue = node.originalValue;
                    else
                        node.originalValue = node.nodeValue;
                    delete node.translatedValue;
                });
            });
            return;
        }
        var texts = [];
        eachTextNode(function (node) {
            if (isSkipped(node))
                return;
            // A shown translation is skipped: its source is in the cache already, or, after a switch
            // of language, is asked for in the new one.
            if (showsTranslation(node)) {
                var source = node.originalValue.trim();
                if (!hasOwn(window.translationCache, source))
                    texts.push(source);
                return;
            }
            var text = sourceOf(node);
            var trimmed = text.trim();
            if (!isNaN(trimmed))
                return;
            if (typeof node.originalValue !== "string")
                node.originalValue = text;
            texts.push(trimmed);
        });
        requestTranslations(texts);
    }

    function requestScan() {
        var state = window[STATE_KEY];
        if (!state)
            return;
        clearTimeout(state.scanTimeout);
        state.scanTimeout = setTimeout(function () {
            state.scanTimeout = null;
            state.scan();
        }, DEBOUNCE_MS);
    }

    // The channel to the program is reached asynchronously; what is sent before it is ready waits.
    // The page reaches the program the same way, through the global HostTranslationChannel and its
    // postMessage(text); the program answers only the activity's own pages.
    function hostConnection() {
        if (window[HOST_KEY])
            return window[HOST_KEY];
        var host = null;
        var waiting = [];
        var connection = {
            // The program's object, or null while the channel is not ready.
            host: function () {
                return host;
            },
            // Runs use with the program's object once the channel is ready.
            use: function (use) {
                if (host)
                    use(host);
                else
                    waiting.push(use);
            },
        };
        if (typeof qt !== "undefined" && qt.webChannelTransport && typeof QWebChannel === "function") {
            new QWebChannel(qt.webChannelTransport, function (channel) {
                host = channel.objects.HostTranslationChannel || null;
                if (host)
                    waiting.splice(0).forEach(function (use) {
                        use(host);
                    });
            });
        }
        Object.defineProperty(window, HOST_KEY, { value: connection });
        relayPageRequests(connection);
        window.HostTranslationChannel = {
            postMessage: function (text) {
                var message = String(text);
                connection.use(function (program) {
                    program.postMessage(message);
                });
            },
        };
        return connection;
    }

    // What the activity asks to be read aloud ("numbara:speak") and its request for the next activity of
    // the list ("numbara:next") go to the program from the document's start, so that the first
    // question is not missed while the page loads; they wait for the channel like every message.
    function relayPageRequests(connection) {
        document.addEventListener("numbara:speak", function (event) {
            var detail = event.detail || {};
            if (typeof detail.text !== "string" || !detail.text)
                return;
            var text = detail.text;
            connection.use(function (host) {
                if (typeof host.speak === "function")
                    host.speak(text);
            });
        });
        document.addEventListener("numbara:next", function () {
            connection.use(function (host) {
                if (typeof host.openNextActivity === "function")
                    host.openNextActivity();
            });
        });
    }

    // The activity's finished rounds ("numbara:round" events of the document) go the same way.
    function createState() {
        var connection = hostConnection();
        function sendRound(round, detail) {
            connection.use(function (host) {
                if (typeof host.reportRound === "function")
                    host.reportRound(round.score, round.questions);
                // With every question's first answer, for a class's report.
                if (typeof host.reportRoundAnswers === "function" && Array.isArray(detail.answers))
                    host.reportRoundAnswers(JSON.stringify(detail));
            });
        }
        document.addEventListener("numbara:round", function (event) {
            var detail = event.detail || {};
            var round = { score: Number(detail.score), questions: Number(detail.questions) };
            if (!isFinite(round.score) || !isFinite(round.questions))
                return;
            sendRound(round, detail);
        });
        // The activity's question level goes with its progress, and the kept one comes back to the page.
        document.addEventListener("numbara:level", function (event) {
            var detail = event.detail || {};
            var level = Number(detail.level);
            if (!isFinite(level))
                return;
            connection.use(function (host) {
                if (typeof host.reportLevel === "function")
                    host.reportLevel(level, !!detail.fixed);
            });
        });
        connection.use(function (host) {
            if (typeof host.activityLevel !== "function")
                return;
            // The host's level wins; none kept (a fresh start, a reset) means the page's default.
            host.activityLevel(function (kept) {
                var text = String(kept || "");
                if (window.Numbara && typeof window.Numbara.useStoredLevel === "function")
                    window.Numbara.useStoredLevel(text ? Number(text.charAt(0)) : null, text.charAt(1) === "!");
            });
        });
        // Keys the page leaves unused while nothing in it has the focus (the page's own handlers run
        // first and mark what they use) go to the program: moving on in present mode, blanking, reading
        // aloud.
        var PAGE_KEYS = ["PageDown", "PageUp", "ArrowLeft", "ArrowRight", "b", "B", "r", "R"];
        window.addEventListener("keydown", function (event) {
            var host = connection.host();
            if (event.defaultPrevented || event.ctrlKey || event.altKey || event.metaKey
                || PAGE_KEYS.indexOf(event.key) < 0 || !host || typeof host.pageKey !== "function")
                return;
            var focused = document.activeElement;
            if (focused && focused !== document.body && focused !== document.documentElement
                && focused.id !== "inputArea")
                return;
            host.pageKey(event.key);
        });
        var state = {
            pendingTexts: new Set(),
            scanTimeout: null,
            scan: scanPage,
            post: function (message) {
                connection.use(function (host) {
                    host.postMessage(message);
                });
            },
        };
        Object.defineProperty(window, STATE_KEY, { value: state });
        return state;
    }

    if (__NUMBARA_CHANNEL_ONLY__) {
        hostConnection();
        return;
    }

    // Labels come first, on every injection: the activity switches its own texts on window.bahasa.
    window.bahasa = __NUMBARA_LANG__ === "en" ? "en" : "id";
    if (window.arrpre && hasOwn(window.arrpre, window.bahasa)) {
        var labels = window.arrpre[window.bahasa];
        withoutObserver(function () {
            setLabel("chooseans", labels[0]);
            setLabel("check", labels[1]);
            setLabel("jawaban", labels[6]);
        });
    }

    // A further injection into the same document only switches the language.
    if (window.translationInitialized === true) {
        if (window.activeTargetLang !== __NUMBARA_LANG__) {
            window.activeTargetLang = __NUMBARA_LANG__;
            window.translationCache = Object.create(null);
            var state = window[STATE_KEY] || createState();
            // Later scans caused by changes in the page follow the new language too.
            state.scan = scanPage;
            scanPage();
        }
        return;
    }

    window.translationInitialized = true;
    window.activeTargetLang = __NUMBARA_LANG__;
    // Without a prototype, so that any page text (even "__proto__") is a plain member name.
    window.translationCache = Object.create(null);
    createState();

    window.applyTranslations = function (translations) {
        var cache = window.translationCache;
        var pending = window[STATE_KEY].pendingTexts;
        Object.keys(translations).forEach(function (name) {
            cache[name] = translations[name];
            pending.delete(name);
        });
        applyCache();
    };

    scanPage();
    window.translationObserver = new MutationObserver(function (mutations) {
        if (isContentChange(mutations))
            requestScan();
    });
    window.translationObserver.observe(document.body, OBSERVE_OPTIONS);
})();
