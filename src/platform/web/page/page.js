// The page around the game: the canvas fitted to the window, pointer and key input, the sounds
// through WebAudio, the alert dialog and the notices. The game's C++ reaches it as TessamorPage; the
// page reaches the game through its exported functions once the game has started.
var TessamorPage = (function () {
  'use strict';

  var canvas = document.getElementById('stage');
  var ctx = canvas.getContext('2d', { alpha: false });
  var started = false;
  var loggedOnce = {};

  function logOnce(what, text) {
    if (!loggedOnce[what]) {
      loggedOnce[what] = true;
      console.warn(text);
    }
  }

  // A text handed to the game: a C string it frees, or 0 for none.
  function cString(text) {
    if (text === null || text === undefined) {
      return 0;
    }
    var size = lengthBytesUTF8(text) + 1;
    var pointer = _malloc(size);
    stringToUTF8(text, pointer, size);
    return pointer;
  }

  function errorText(error) {
    return error && error.name ? error.name + ': ' + error.message : String(error);
  }

  // ---- Colours and paints for the canvas ----

  function unit(value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
  }

  function rgba(r, g, b, a) {
    return 'rgba(' + Math.round(unit(r) * 255) + ',' + Math.round(unit(g) * 255) + ',' +
      Math.round(unit(b) * 255) + ',' + unit(a) + ')';
  }

  // A canvas gradient, or null where the canvas would refuse one (a value that is not finite, a
  // negative radius, a stop that is not finite): such a paint draws nothing. Stops are [offset, r, g, b, a] each, in HEAPF64.
  function gradient(radial, x0, y0, r0, x1, y1, r1, stops, count) {
    try {
      var made = radial ? ctx.createRadialGradient(x0, y0, r0, x1, y1, r1)
        : ctx.createLinearGradient(x0, y0, x1, y1);
      for (var i = 0; i < count; ++i) {
        var stop = HEAPF64.subarray((stops >> 3) + i * 5, (stops >> 3) + i * 5 + 5);
        if (!stop.every(isFinite)) {
          return null;
        }
        made.addColorStop(unit(stop[0]), rgba(stop[1], stop[2], stop[3], stop[4]));
      }
      return made;
    } catch (error) {
      return null;
    }
  }

  // A picture's premultiplied ARGB words (in HEAPU32) drawn onto the box, through a scratch canvas
  // that holds them as the canvas's own straight RGBA.
  var scratch = document.createElement('canvas');

  function drawPicture(pixels, width, height, x, y, w, h) {
    scratch.width = width;
    scratch.height = height;
    var scratchContext = scratch.getContext('2d');
    var image = scratchContext.createImageData(width, height);
    var words = HEAPU32.subarray(pixels >> 2, (pixels >> 2) + width * height);
    for (var i = 0; i < words.length; ++i) {
      var word = words[i], alpha = word >>> 24, to = i * 4;
      var unmultiply = alpha === 0 ? 0 : 255 / alpha;
      image.data[to] = Math.min(255, Math.round(((word >>> 16) & 255) * unmultiply));
      image.data[to + 1] = Math.min(255, Math.round(((word >>> 8) & 255) * unmultiply));
      image.data[to + 2] = Math.min(255, Math.round((word & 255) * unmultiply));
      image.data[to + 3] = alpha;
    }
    scratchContext.putImageData(image, 0, 0);
    ctx.drawImage(scratch, 0, 0, width, height, x, y, w, h);
  }

  // ---- Fitting the canvas to the window ----

  // The canvas fills the window (exact fit: the stage stretches on each axis) at the screen's real
  // pixels, so the vector art stays sharp.
  function fit() {
    var box = canvas.getBoundingClientRect();
    var ratio = window.devicePixelRatio || 1;
    var width = Math.max(1, Math.round(box.width * ratio));
    var height = Math.max(1, Math.round(box.height * ratio));
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      if (started) {
        _tessamor_resized();
      }
    }
  }

  window.addEventListener('resize', fit);
  window.addEventListener('orientationchange', fit);
  if (window.visualViewport) {
    window.visualViewport.addEventListener('resize', fit);
  }
  fit();

  // ---- Sound ----

  // Sounds are fetched with the page and decoded once the browser lets sound start, on the first
  // tap. A play asked for before then, or before its sound is decoded, starts when both are there,
  // at the point it would have reached; one already over by then is dropped.
  var audio = {
    state: 'locked', // 'locked' until the first tap, then 'running', or 'silent' for good
    context: null,
    master: null,
    resuming: false,
    volume: 1,
    bytes: {},
    buffers: {},
    channels: new Map(),
    started: 0,
  };
  var MAX_WAITING_PLAYS = 64;

  function preloadSounds() {
    fetch('sounds/index.json').then(function (answer) {
      return answer.json();
    }).then(function (names) {
      names.forEach(function (name) {
        fetch('sounds/' + encodeURIComponent(name) + '.wav').then(function (answer) {
          if (!answer.ok) {
            throw new Error('HTTP status ' + answer.status);
          }
          return answer.arrayBuffer();
        }).then(function (bytes) {
          audio.bytes[name] = bytes;
          decode(name);
        }).catch(function (error) {
          console.warn('Error Log:\tcannot load the sound ' + name + ': ' + errorText(error) + ' ');
        });
      });
    }).catch(function (error) {
      console.warn('Error Log:\tcannot load the list of sounds: ' + errorText(error) + ' ');
    });
  }

  function silence(reason) {
    audio.state = 'silent';
    audio.channels.clear();
    logOnce('silent', 'Error Log:\tno sound: ' + reason + '; the game plays silently ');
  }

  function makeContext() {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) {
      silence('this browser has no WebAudio');
      return false;
    }
    try {
      audio.context = new Context();
      audio.master = audio.context.createGain();
      audio.master.gain.value = audio.volume;
      audio.master.connect(audio.context.destination);
      return true;
    } catch (error) {
      silence('the browser refused to start WebAudio (' + errorText(error) + ')');
      return false;
    }
  }

  // Some browsers start sound only from a particular gesture (a touch's end), so every gesture tries
  // again until the sound runs.
  function unlockAudio() {
    if (audio.state !== 'locked' || audio.resuming || (!audio.context && !makeContext())) {
      return;
    }
    audio.resuming = true;
    var resumed = audio.context.state === 'running' ? null : audio.context.resume();
    Promise.resolve(resumed).then(function () {
      audio.resuming = false;
      if (audio.context.state === 'running' && audio.state === 'locked') {
        audio.state = 'running';
        Object.keys(audio.bytes).forEach(decode);
        startWaiting();
      }
    }, function (error) {
      audio.resuming = false;
      silence('the browser refused to start WebAudio (' + errorText(error) + ')');
    });
  }

  function decode(name) {
    var bytes = audio.bytes[name];
    if (!audio.context || !bytes) {
      return;
    }
    delete audio.bytes[name];
    var done = function (buffer) {
      audio.buffers[name] = buffer;
      startWaiting();
    };
    var failed = function (error) {
      console.warn('Error Log:\tcannot decode the sound ' + name + ': ' + errorText(error) + ' ');
    };
    var promise = audio.context.decodeAudioData(bytes, done, failed);
    if (promise && promise.catch) {
      promise.catch(function () {});
    }
  }

  function startWaiting() {
    audio.channels.forEach(function (channel, id) {
      start(id, channel);
    });
  }

  function start(id, channel) {
    var buffer = audio.buffers[channel.name];
    if (audio.state !== 'running' || channel.source || !buffer) {
      return;
    }
    var reached = channel.startMs / 1000 + (performance.now() - channel.asked) / 1000;
    var whole = buffer.duration * channel.loops;
    if (reached >= whole) {
      audio.channels.delete(id);
      return;
    }
    var source = audio.context.createBufferSource();
    source.buffer = buffer;
    channel.gain = audio.context.createGain();
    channel.gain.gain.value = channel.volume;
    source.connect(channel.gain);
    channel.gain.connect(audio.master);
    source.onended = function () {
      audio.channels.delete(id);
    };
    if (channel.loops > 1) {
      source.loop = true;
      source.start(0, reached % buffer.duration);
      source.stop(audio.context.currentTime + whole - reached);
    } else {
      source.start(0, reached);
    }
    channel.source = source;
    audio.started += 1;
  }

  function playSound(id, name, startMs, loops) {
    if (audio.state === 'silent') {
      return;
    }
    if (audio.channels.size >= MAX_WAITING_PLAYS) {
      var oldest = audio.channels.keys().next().value;
      stopSound(oldest);
    }
    var channel = { name: name, asked: performance.now(), startMs: startMs, loops: Math.max(1, loops), volume: 1 };
    audio.channels.set(id, channel);
    start(id, channel);
  }

  function setSoundVolume(id, volume) {
    var channel = audio.channels.get(id);
    if (channel) {
      channel.volume = volume;
      if (channel.gain) {
        channel.gain.gain.value = volume;
      }
    }
  }

  function stopSound(id) {
    var channel = audio.channels.get(id);
    audio.channels.delete(id);
    if (channel && channel.source) {
      channel.source.onended = null;
      channel.source.stop();
    }
  }

  function setGlobalVolume(volume) {
    audio.volume = volume;
    if (audio.master) {
      audio.master.gain.value = volume;
    }
  }

  preloadSounds();

  // ---- Input ----

  // Positions go to the game as fractions of the canvas; it maps them onto the stage.
  var POINTER = { move: 0, down: 1, up: 2, leave: 3 };
  var driving = null; // the pointer that drives the game; other fingers are ignored

  function sendPointer(kind, event) {
    var box = canvas.getBoundingClientRect();
    _tessamor_pointer(kind, (event.clientX - box.left) / box.width, (event.clientY - box.top) / box.height);
  }

  canvas.addEventListener('pointerdown', function (event) {
    unlockAudio();
    if (!started || (driving !== null && driving !== event.pointerId) || event.button > 0) {
      return;
    }
    driving = event.pointerId;
    event.preventDefault();
    sendPointer(POINTER.down, event);
  });
  canvas.addEventListener('pointermove', function (event) {
    if (started && (driving === null ? event.pointerType === 'mouse' : driving === event.pointerId)) {
      sendPointer(POINTER.move, event);
    }
  });
  canvas.addEventListener('pointerup', function (event) {
    unlockAudio();
    if (!started || driving !== event.pointerId) {
      return;
    }
    driving = null;
    sendPointer(POINTER.up, event);
    if (event.pointerType !== 'mouse') {
      _tessamor_pointer(POINTER.leave, 0, 0);
    }
  });
  canvas.addEventListener('pointercancel', function (event) {
    if (started && driving === event.pointerId) {
      driving = null;
      _tessamor_pointer(POINTER.leave, 0, 0);
    }
  });
  canvas.addEventListener('pointerleave', function (event) {
    if (started && event.pointerType === 'mouse' && driving === null) {
      _tessamor_pointer(POINTER.leave, 0, 0);
    }
  });
  // Some phone browsers let sound start only in a touch's end.
  canvas.addEventListener('touchend', unlockAudio);
  canvas.addEventListener('contextmenu', function (event) {
    event.preventDefault();
  });

  function sendKey(down, event) {
    if (!started || event.repeat || event.ctrlKey || event.altKey || event.metaKey) {
      return;
    }
    ccall('tessamor_key', null, ['number', 'string'], [down ? 1 : 0, event.key]);
  }
  window.addEventListener('keydown', function (event) {
    unlockAudio();
    sendKey(true, event);
  });
  window.addEventListener('keyup', function (event) {
    sendKey(false, event);
  });

  document.addEventListener('visibilitychange', function () {
    if (started) {
      _tessamor_visibility(document.visibilityState === 'visible' ? 1 : 0);
    }
    if (document.visibilityState === 'visible' && keepAwake.wanted) {
      requestWakeLock();
    }
  });

  // ---- The screen kept awake ----

  var keepAwake = { wanted: false, lock: null };

  function requestWakeLock() {
    if (!navigator.wakeLock) {
      return;
    }
    navigator.wakeLock.request('screen').then(function (lock) {
      keepAwake.lock = lock;
    }, function (error) {
      logOnce('wakelock', 'Error Log:\tcannot keep the screen awake: ' + errorText(error) + ' ');
    });
  }

  function setKeepAwake(wanted) {
    keepAwake.wanted = wanted;
    if (wanted) {
      requestWakeLock();
    } else if (keepAwake.lock) {
      keepAwake.lock.release();
      keepAwake.lock = null;
    }
  }

  // ---- Overlays ----

  // The native alert: a panel above the dimmed game; the game gets no pointer while it is open.
  function showAlert(id, title, message, buttons) {
    var overlay = document.getElementById('alert');
    overlay.querySelector('.title').textContent = title;
    overlay.querySelector('.message').textContent = message;
    var row = overlay.querySelector('.buttons');
    row.textContent = '';
    buttons.forEach(function (label, index) {
      var button = document.createElement('button');
      button.type = 'button';
      button.textContent = label;
      button.addEventListener('click', function () {
        overlay.hidden = true;
        _tessamor_alert_answer(id, index);
      });
      row.appendChild(button);
    });
    overlay.hidden = false;
  }

  // The back key cancelled it.
  function hideAlert() {
    document.getElementById('alert').hidden = true;
  }

  // As long as a phone's short toast.
  var TOAST_MS = 2000;
  var toastTimer = null;

  function showToast(text) {
    var toast = document.getElementById('toast');
    toast.textContent = text;
    toast.hidden = false;
    clearTimeout(toastTimer);
    toastTimer = setTimeout(function () {
      toast.hidden = true;
    }, TOAST_MS);
  }

  // The clipboard API needs a secure page (HTTPS or this machine); elsewhere the older copy command
  // on a hidden text field does it.
  function copyToClipboard(text) {
    var failed = function (error) {
      console.warn('Error Log:\tcannot copy to the clipboard: ' + errorText(error) + ' ');
    };
    if (navigator.clipboard && window.isSecureContext) {
      navigator.clipboard.writeText(text).catch(failed);
      return;
    }
    var field = document.createElement('textarea');
    field.value = text;
    field.setAttribute('readonly', '');
    field.style.position = 'fixed';
    field.style.opacity = '0';
    document.body.appendChild(field);
    field.select();
    try {
      if (!document.execCommand('copy')) {
        failed(new Error('the browser refused the copy'));
      }
    } catch (error) {
      failed(error);
    }
    document.body.removeChild(field);
  }

  function showEnded() {
    document.getElementById('ended').hidden = false;
  }

  // In a new tab that cannot reach back into the game's page. With noopener the browser tells
  // nothing of how it went; it says a blocked pop-up itself.
  function openUrl(url) {
    window.open(url, '_blank', 'noopener,noreferrer');
  }

  document.getElementById('again').addEventListener('click', function () {
    window.location.reload();
  });

  function showFailure(text) {
    var notice = document.getElementById('loading');
    notice.textContent = text;
    notice.hidden = false;
  }

  // A browser that cannot run the game (no WebAssembly, a part of the page that did not load) says so
  // instead of loading for ever.
  Module['onAbort'] = function (what) {
    showFailure('Tessamor cannot run in this browser (' + what + ').');
  };

  // ---- What a test or a curious player's console can read ----

  // A box in stage units as the page shows it, in CSS pixels.
  function onPage(stageBox) {
    var box = canvas.getBoundingClientRect();
    var sx = box.width / 600, sy = box.height / 480;
    return { x: box.left + stageBox.x * sx, y: box.top + stageBox.y * sy, w: stageBox.w * sx, h: stageBox.h * sy };
  }

  window.tessamor = {
    firstFrameMs: null,
    frame: function (path) {
      return JSON.parse(ccall('tessamor_probe_frame', 'string', ['string'], [path]));
    },
    field: function (name) {
      return JSON.parse(ccall('tessamor_probe_field', 'string', ['string'], [name]));
    },
    // An instance's hit shape in the page's CSS pixels, or null when it is not on screen.
    bounds: function (path) {
      var shown = window.tessamor.frame(path);
      return shown && shown.visible && shown.bounds ? onPage(shown.bounds) : null;
    },
    // The stand-in advert card up: its network and its close button in CSS pixels, or null.
    advert: function () {
      var ads = JSON.parse(ccall('tessamor_probe_adverts', 'string', [], []));
      return ads && ads.card ? { network: ads.card, close: onPage(ads.close) } : null;
    },
    audio: function () {
      return { state: audio.state, started: audio.started };
    },
  };

  return {
    ctx: ctx,
    cString: cString,
    errorText: errorText,
    rgba: rgba,
    gradient: gradient,
    drawPicture: drawPicture,
    canvasSize: function () {
      return [canvas.width, canvas.height];
    },
    setCursor: function (hand) {
      canvas.style.cursor = hand ? 'pointer' : 'default';
    },
    started: function () {
      started = true;
      fit();
    },
    firstFrame: function () {
      window.tessamor.firstFrameMs = Math.round(performance.now());
      console.log('first frame after ' + window.tessamor.firstFrameMs + ' ms');
      document.getElementById('loading').hidden = true;
    },
    failed: showFailure,
    playSound: playSound,
    setSoundVolume: setSoundVolume,
    stopSound: stopSound,
    setGlobalVolume: setGlobalVolume,
    setKeepAwake: setKeepAwake,
    showAlert: showAlert,
    hideAlert: hideAlert,
    showEnded: showEnded,
    showToast: showToast,
    copyToClipboard: copyToClipboard,
    openUrl: openUrl,
    logOnce: logOnce,
  };
})();
