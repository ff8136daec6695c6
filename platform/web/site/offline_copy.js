// The service worker keeps the whole site for offline use. It fetches the
// site from the same server to cache it, so it is registered once the
// program has shown its first frame (or could not), so as not to slow the
// start.
"use strict";

const OfflineCopy = (() => {
  let registered = false;
  return {
    registerAfterStart() {
      if (registered) return;
      registered = true;
      if ("serviceWorker" in navigator && location.protocol !== "file:")
        requestAnimationFrame(() => setTimeout(() => navigator.serviceWorker.register("sw.js").catch(() => {})));
    },
  };
})();
