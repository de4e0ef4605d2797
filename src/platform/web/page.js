// The web page's side of the game, run before the game starts: the stored
// data in the browser's persistent storage, the browser's back button as
// the game's back key, sound opened at the first touch, the network's
// reachability, the game's log lines in the browser's console, the
// drawing's density, and the game waiting while the phone is held upright.

// The game keeps its data in /data, a folder the browser stores (IndexedDB).
// With "?trace" in the address the game's trace (one JSON line an event)
// goes to the console, for tests.
Module.arguments = ['--data-dir', '/data'];
// The steps of the start are marked on the page's timeline (performance
// marks named "carmakeover ..."), for the measurements and a browser's
// performance panel: the script run, main begun and done, the first frame
// begun and drawn (the page marks the WebAssembly's compiling beside them).
performance.mark('carmakeover script run');
if (/[?&]trace\b/.test(location.search)) Module.arguments.push('--trace', '-');
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  performance.mark('carmakeover runtime ready');
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('stored data');
  FS.syncfs(true, function (error) {
    if (error) console.error('error: the stored data cannot be read (' + error + '); the game starts afresh');
    performance.mark('carmakeover stored data read');
    removeRunDependency('stored data');
  });
});

// Called after every file the game writes: the folder is copied to the
// browser's storage, one copy at a time (a write during a copy asks for
// one more). storedCopies counts the copies made, for the page and tests.
Module.storedCopies = 0;
(function () {
  var copying = false;
  var again = false;
  Module.storeFiles = function () {
    if (copying) {
      again = true;
      return;
    }
    copying = true;
    FS.syncfs(false, function (error) {
      copying = false;
      if (error) console.error('error: the stored data cannot be saved (' + error + ')');
      else Module.storedCopies++;
      if (again) {
        again = false;
        Module.storeFiles();
      }
    });
  };
  Module.storingFiles = function () { return copying || again; };
})();

// Lines from the game: errors as errors, the rest as information.
Module.print = function (text) { console.log(text); };
Module.printErr = function (text) {
  if (text.indexOf('error: ') === 0) console.error(text);
  else console.log(text);
};

// The browser's back button: the page keeps one history entry of its own,
// and going back from it is the game's back key (the entry comes back).
Module.postRun = Module.postRun || [];
Module.postRun.push(function () {
  performance.mark('carmakeover main done');
  history.replaceState({ game: 'base' }, '');
  history.pushState({ game: 'playing' }, '');
  window.addEventListener('popstate', function () {
    history.pushState({ game: 'playing' }, '');
    Module._carmakeover_press_back();
  });
});

// Sound starts with the player's first touch. Browsers let it start only
// from an event that counts as the player's (a touch's end, a click, a
// key), not from a touch's start: on the first of those the game opens its
// mixer (WebSoundStart.h), and the page asks again on them until the sound
// runs.
(function () {
  var events = ['touchend', 'pointerup', 'mousedown', 'keydown'];
  var resume = function () {
    if (Module.calledRun && !(Module.SDL2 && Module.SDL2.audioContext)) Module._carmakeover_open_sound();
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (!context) return;
    if (context.state === 'running') {
      events.forEach(function (name) { document.removeEventListener(name, resume, true); });
      return;
    }
    context.resume().catch(function () {});
  };
  events.forEach(function (name) { document.addEventListener(name, resume, true); });
})();

// Whether the network can be reached, as the browser sees it: the game
// reads it at its start, and the page tells it each change.
Module.postRun.push(function () {
  window.addEventListener('online', function () { Module._carmakeover_set_online(1); });
  window.addEventListener('offline', function () { Module._carmakeover_set_online(0); });
});

// The renderer: WebGL (SDL's OpenGL ES 2 renderer). The page made its
// context early (shell.html) with the attributes it expects the renderer to
// ask for; the browser hands the renderer that context whatever it asks,
// so a request that differs is an error to mend.
Module.preRun.push(function () {
  ENV.SDL_RENDER_DRIVER = 'opengles2';
  var canvas = Module.canvas;
  var make = canvas.getContext;
  canvas.getContext = function (type, attributes) {
    var expected = Module.drawingAttributes || {};
    Object.keys(expected).forEach(function (name) {
      if (type === 'webgl' && attributes && Boolean(attributes[name]) !== expected[name]) {
        console.error('error: the game asks WebGL for ' + name + ' ' + attributes[name] +
                      ', the page made its context with ' + expected[name]);
      }
    });
    return make.call(canvas, type, attributes);
  };
});

// Times for the page and its tests: when the first frame was drawn (from
// the page's start), how many frames ran, and for each of the last frames
// how long the game took to run it and how long it was from the frame
// before (the browser's drawing included).
Module.frameMilliseconds = [];
Module.frameIntervals = [];
Module.framesRun = 0;
(function () {
  var started = 0;
  var last = 0;
  var keep = function (list, value) {
    if (list.length >= 600) list.shift();
    list.push(value);
  };
  Module.preMainLoop = function () {
    Module.followPixelRatio();
    if (Module.framesRun === 0) performance.mark('carmakeover first frame begun');
    started = performance.now();
    if (last > 0) keep(Module.frameIntervals, started - last);
    last = started;
  };
  Module.postMainLoop = function () {
    keep(Module.frameMilliseconds, performance.now() - started);
    Module.framesRun++;
    if (Module.firstFrameAt === undefined) {
      performance.mark('carmakeover first frame');
      Module.firstFrameAt = performance.now();
      if (Module.onFirstFrame) Module.onFirstFrame();
    }
  };
})();

// The drawing's density: the device's pixel ratio, but no more than 2 and
// no more than about 1920 x 1080 pixels over the whole window (never less
// than one pixel a CSS pixel where the device has that many); the browser
// scales the canvas up to the screen. SDL asks for it (drawing_ratio.js)
// when the window opens and each time it is resized.
Module.drawingRatio = function () {
  var device = window.devicePixelRatio || 1;
  var area = Math.max(1, innerWidth * innerHeight);
  var budget = Math.sqrt(1920 * 1080 / area);
  return Math.max(Math.min(device, 1), Math.min(device, 2, budget));
};
// A window moved to a screen of another density: the canvas follows, as
// on a resize (which is how SDL hears of it). The ratio is looked at before
// each frame (a number compared): browsers do not always tell of the change.
(function () {
  var seen = window.devicePixelRatio || 1;
  Module.followPixelRatio = function () {
    var now = window.devicePixelRatio || 1;
    if (now === seen) return;
    seen = now;
    window.dispatchEvent(new Event('resize'));
  };
})();

// Held upright, the game waits: the page shows a phone turning on its side
// (no words), the frames stop and the sound is held, until the phone lies
// in landscape again. Module.heldUpright says which, for tests.
Module.heldUpright = false;
Module.postRun.push(function () {
  var picture = document.getElementById('turn');
  var heldSound = false;
  var check = function () {
    var upright = innerHeight > innerWidth;
    if (upright === Module.heldUpright) return;
    Module.heldUpright = upright;
    if (picture) picture.style.display = upright ? 'flex' : 'none';
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (upright) {
      Module.pauseMainLoop();
      heldSound = !!context && context.state === 'running';
      if (heldSound) context.suspend().catch(function () {});
    } else {
      Module.resumeMainLoop();
      if (heldSound) context.resume().catch(function () {});
      heldSound = false;
    }
  };
  window.addEventListener('resize', check);
  window.addEventListener('orientationchange', check);
  check();
});
