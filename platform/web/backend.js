// The page's half of the web backend (added to game.js with --pre-js): the
// canvas drawing, DOM input, Web Audio, the saved games' folder in IndexedDB
// and the fonts. The C++ half calls Module.vmWeb; input goes the other way
// through the exported _vm_web_* functions.
Module.vmWeb = (function () {
  'use strict';
  const W = {};
  const FONT = 'VellmoorSans';
  // DejaVu Sans: line height and ascent per unit of font size (as SDL_ttf lays it out).
  const LINE = 1.164, ASCENT = 0.928;
  let canvas = null, stack = [];
  const pool = [];  // offscreen canvases for glows, by nesting depth
  const images = new Map();
  let audio = null;
  const buffers = new Map(), playing = new Set();
  let wakeLock = null, wantAwake = false;
  let syncing = false, syncAgain = false;

  W.attach = function (c) { canvas = c; };

  // ---- drawing
  function fit() {
    const dpr = window.devicePixelRatio || 1;
    const w = Math.max(1, Math.round(canvas.clientWidth * dpr));
    const h = Math.max(1, Math.round(canvas.clientHeight * dpr));
    if (canvas.width !== w || canvas.height !== h) { canvas.width = w; canvas.height = h; }
  }
  W.begin = function () {
    if (!canvas) return 0;
    fit();
    const ctx = canvas.getContext('2d');
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = '#000';
    ctx.fillRect(0, 0, canvas.width, canvas.height);
    stack = [{ ctx: ctx, ox: 0, oy: 0, canvas: canvas }];
    return 1;
  };
  W.width = function () { return canvas.width; };
  W.height = function () { return canvas.height; };
  function css(c, alpha) {
    const a = ((c & 255) / 255) * alpha;
    return 'rgba(' + (c >>> 24) + ',' + ((c >>> 16) & 255) + ',' + ((c >>> 8) & 255) + ',' + a + ')';
  }
  function top() { return stack[stack.length - 1]; }
  function place(a, b, c, d, e, f) {
    const t = top();
    t.ctx.setTransform(a, b, c, d, e - t.ox, f - t.oy);
    return t.ctx;
  }
  function roundRect(ctx, x, y, w, h, r) {
    r = Math.max(0, Math.min(r, w / 2, h / 2));
    ctx.moveTo(x + r, y);
    ctx.arcTo(x + w, y, x + w, y + h, r);
    ctx.arcTo(x + w, y + h, x, y + h, r);
    ctx.arcTo(x, y + h, x, y, r);
    ctx.arcTo(x, y, x + w, y, r);
    ctx.closePath();
  }
  W.shape = function (kind, a, b, c, d, e, f, x, y, w, h, radius, pts, n, hasFill, fill, hasStroke, stroke, sw, alpha) {
    const ctx = place(a, b, c, d, e, f);
    const line = kind === 4;
    ctx.beginPath();
    if (kind === 0) ctx.rect(x, y, w, h);
    else if (kind === 1) roundRect(ctx, x, y, w, h, radius);
    else if (kind === 2) ctx.ellipse(x + w / 2, y + h / 2, Math.abs(w / 2), Math.abs(h / 2), 0, 0, 2 * Math.PI);
    else {
      if (n < 2) return;
      const p = pts >> 2;
      ctx.moveTo(HEAPF32[p], HEAPF32[p + 1]);
      for (let i = 1; i < n; ++i) ctx.lineTo(HEAPF32[p + 2 * i], HEAPF32[p + 2 * i + 1]);
      if (!line) ctx.closePath();
    }
    if (hasFill && !line) { ctx.fillStyle = css(fill, alpha); ctx.fill('nonzero'); }
    const pen = hasStroke ? stroke : (line && hasFill ? fill : null);
    if (pen !== null && sw > 0) {
      ctx.lineWidth = sw;
      ctx.lineJoin = 'miter';
      ctx.miterLimit = 10;
      ctx.lineCap = line ? 'round' : 'butt';
      ctx.strokeStyle = css(pen, alpha);
      ctx.stroke();
    }
  };
  W.text = function (a, b, c, d, e, f, x, y, w, h, text, size, bold, align, color, alpha) {
    const ctx = place(a, b, c, d, e, f);
    ctx.font = (bold ? 'bold ' : '') + size + 'px ' + FONT;
    ctx.fillStyle = css(color, alpha);
    ctx.textBaseline = 'alphabetic';
    ctx.textAlign = align === 1 ? 'center' : align === 2 ? 'right' : 'left';
    const lines = text.split('\n');
    const lh = size * LINE, top0 = y + (h - lh * lines.length) / 2;
    const tx = align === 1 ? x + w / 2 : align === 2 ? x + w : x;
    for (let i = 0; i < lines.length; ++i) ctx.fillText(lines[i], tx, top0 + i * lh + size * ASCENT);
  };
  W.image = function (a, b, c, d, e, f, x, y, w, h, path, alpha) {
    let entry = images.get(path);
    if (!entry) {
      entry = { bitmap: null };
      images.set(path, entry);
      try {
        const bytes = FS.readFile(path);
        createImageBitmap(new Blob([bytes])).then(function (bm) { entry.bitmap = bm; })
          .catch(function () { console.warn('image ' + path + ' cannot be decoded'); });
      } catch (err) {
        console.warn('image ' + path + ' cannot be read');
      }
      return;
    }
    if (!entry.bitmap) return;
    const ctx = place(a, b, c, d, e, f);
    ctx.globalAlpha = alpha;
    ctx.drawImage(entry.bitmap, x, y, w > 0 ? w : entry.bitmap.width, h > 0 ? h : entry.bitmap.height);
    ctx.globalAlpha = 1;
  };
  W.pushTarget = function (x, y, w, h) {
    const depth = stack.length - 1;
    if (!pool[depth]) pool[depth] = { content: document.createElement('canvas'), glow: document.createElement('canvas') };
    const cv = pool[depth].content;
    cv.width = w; cv.height = h;  // also clears it
    stack.push({ ctx: cv.getContext('2d', { willReadFrequently: true }), ox: x, oy: y, canvas: cv, depth: depth });
  };
  W.readAlpha = function (out, w, h) {
    const data = top().ctx.getImageData(0, 0, w, h).data;
    for (let i = 0, n = w * h; i < n; ++i) HEAPU8[out + i] = data[4 * i + 3];
  };
  W.popGlow = function (pixels, w, h, inner, alpha) {
    const t = stack.pop(), below = top();
    const g = pool[t.depth].glow;
    g.width = w; g.height = h;
    const gctx = g.getContext('2d');
    const img = gctx.createImageData(w, h), d = img.data, p = pixels >> 2;
    for (let i = 0, n = w * h; i < n; ++i) {
      const v = HEAPU32[p + i];
      d[4 * i] = (v >>> 16) & 255; d[4 * i + 1] = (v >>> 8) & 255; d[4 * i + 2] = v & 255; d[4 * i + 3] = v >>> 24;
    }
    gctx.putImageData(img, 0, 0);
    const ctx = below.ctx, dx = t.ox - below.ox, dy = t.oy - below.oy;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = alpha;
    if (!inner) ctx.drawImage(g, dx, dy);
    ctx.drawImage(t.canvas, dx, dy);
    if (inner) ctx.drawImage(g, dx, dy);
    ctx.globalAlpha = 1;
  };

  // ---- sound: Web Audio, allowed to start only from a press or a key
  W.startAudio = function () {
    const AC = window.AudioContext || window.webkitAudioContext;
    if (!AC) return;
    if (!audio) audio = new AC();
    if (audio.state === 'suspended') audio.resume();
  };
  W.playSound = function (path) {
    if (!audio) return;  // nothing may sound before the first press
    let entry = buffers.get(path);
    if (!entry) {
      entry = { buffer: null };
      buffers.set(path, entry);
      let bytes;
      try { bytes = FS.readFile(path); } catch (err) { console.warn('sound ' + path + ' cannot be read'); return; }
      audio.decodeAudioData(bytes.slice().buffer).then(function (buf) { entry.buffer = buf; play(buf); })
        .catch(function () { console.warn('sound ' + path + ' cannot be decoded'); });
      return;
    }
    if (entry.buffer) play(entry.buffer);
  };
  function play(buf) {
    const src = audio.createBufferSource();
    src.buffer = buf;
    src.connect(audio.destination);
    playing.add(src);
    src.onended = function () { playing.delete(src); };
    src.start();
  }
  W.stopSounds = function () {
    playing.forEach(function (s) { try { s.stop(); } catch (err) { } });
    playing.clear();
  };

  // ---- app services
  W.openTab = function (url) {
    // A new tab that cannot reach back into the game's page.
    const win = window.open(url, '_blank');
    if (!win) return 0;
    try { win.opener = null; } catch (err) { }
    return 1;
  };
  function requestWakeLock() {
    if (!wantAwake || wakeLock || !navigator.wakeLock || document.visibilityState !== 'visible') return;
    navigator.wakeLock.request('screen').then(function (l) {
      wakeLock = l;
      l.addEventListener('release', function () { wakeLock = null; });
    }).catch(function () { });
  }
  W.keepAwake = function (on) {
    wantAwake = on;
    if (on) requestWakeLock();
    else if (wakeLock) { wakeLock.release(); wakeLock = null; }
  };
  W.ended = false;
  W.endApp = function () {
    W.ended = true;
    W.stopSounds();
    if (Module.onEnded) Module.onEnded();
  };
  W.fail = function (message) {
    console.error('vellmoor: ' + message);
    if (Module.onFailed) Module.onFailed(message);
  };

  // ---- saved games: /saves is kept in IndexedDB
  W.syncSaves = function () {
    if (syncing) { syncAgain = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.error('vellmoor: saved games could not be written to the browser storage: ' + err);
      W.lastSync = { done: Date.now(), error: err ? String(err) : '' };
      if (syncAgain) { syncAgain = false; W.syncSaves(); }
    });
  };

  // ---- input: one pointer, the back key, page visibility
  W.wireInput = function () {
    let active = null, last = { x: 0, y: 0 }, visible = document.visibilityState !== 'hidden';
    function stagePoint(e) {
      const r = canvas.getBoundingClientRect();
      return { x: ((e.clientX - r.left) / r.width) * Module.stageWidth, y: ((e.clientY - r.top) / r.height) * Module.stageHeight };
    }
    canvas.addEventListener('pointerdown', function (e) {
      W.startAudio();
      if (active !== null || (e.pointerType === 'mouse' && e.button !== 0)) return;
      active = e.pointerId;
      try { canvas.setPointerCapture(e.pointerId); } catch (err) { }
      last = stagePoint(e);
      _vm_web_pointer(0, last.x, last.y);
      e.preventDefault();
    });
    canvas.addEventListener('pointermove', function (e) {
      if (e.pointerId !== active) return;
      last = stagePoint(e);
      _vm_web_pointer(1, last.x, last.y);
    });
    function release(e) {
      if (e.pointerId !== active) return;
      active = null;
      if (e.type === 'pointerup') last = stagePoint(e);
      _vm_web_pointer(2, last.x, last.y);
    }
    canvas.addEventListener('pointerup', release);
    canvas.addEventListener('pointercancel', release);
    canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    window.addEventListener('keydown', function (e) {
      W.startAudio();
      if (e.key !== 'Escape' || e.repeat) return;
      e.preventDefault();
      _vm_web_key(0);
    });
    // The browser's back button: the page keeps one history entry of its own
    // to step back from, and each step back is the back key.
    history.pushState({ vellmoor: true }, '');
    window.addEventListener('popstate', function () {
      if (W.ended) return;
      history.pushState({ vellmoor: true }, '');
      _vm_web_key(0);
    });
    function setVisible(now) {
      if (now === visible) return;
      visible = now;
      if (!now && active !== null) { active = null; _vm_web_pointer(2, last.x, last.y); }
      _vm_web_visibility(now ? 1 : 0);
      if (now) requestWakeLock();
    }
    document.addEventListener('visibilitychange', function () { setVisible(document.visibilityState !== 'hidden'); });
    window.addEventListener('pagehide', function () { setVisible(false); });
    window.addEventListener('pageshow', function () { setVisible(document.visibilityState !== 'hidden'); });
  };

  return W;
})();

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // The saved games' folder comes back from IndexedDB before main() runs.
  FS.mkdir('/saves');
  FS.mount(IDBFS, {}, '/saves');
  addRunDependency('vellmoor-saves');
  FS.syncfs(true, function (err) {
    if (err) console.error('vellmoor: saved games could not be read from the browser storage: ' + err);
    removeRunDependency('vellmoor-saves');
  });
  // Text is drawn only once the fonts are there, so the first frames look right.
  if (typeof FontFace !== 'undefined' && document.fonts) {
    addRunDependency('vellmoor-fonts');
    const faces = [new FontFace('VellmoorSans', 'url(fonts/DejaVuSans.ttf)', { weight: 'normal' }),
                   new FontFace('VellmoorSans', 'url(fonts/DejaVuSans-Bold.ttf)', { weight: 'bold' })];
    Promise.all(faces.map(function (f) { return f.load().then(function () { document.fonts.add(f); }); }))
      .catch(function (err) { console.error('vellmoor: the game font could not be loaded: ' + err); })
      .then(function () { removeRunDependency('vellmoor-fonts'); });
  }
});
Module.postRun = Module.postRun || [];
Module.onRuntimeInitialized = function () {
  const canvas = document.getElementById('stage');
  Module.vmWeb.attach(canvas);
  Module.vmWeb.wireInput();
};
