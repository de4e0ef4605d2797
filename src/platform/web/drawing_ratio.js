// The drawing's density, in device pixels a CSS pixel, as SDL asks for it
// (its window is made with high density allowed): the page's capped
// ratio (Module.drawingRatio, page.js) instead of the device's own.
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio: function () {
    return Module['drawingRatio'] ? Module['drawingRatio']() : (window.devicePixelRatio || 1);
  },
});
