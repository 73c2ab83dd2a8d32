addToLibrary({
    // The page's safe area, as its style sheet sees it: a hidden box padded by it.
    pantrySafeInsets: (leftTopRightBottom) => {
        let probe = document.getElementById('safe-area-probe');
        if (!probe) {
            probe = document.createElement('div');
            probe.id = 'safe-area-probe';
            probe.style.cssText = 'position:fixed;visibility:hidden;pointer-events:none;padding:' +
                'env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left)';
            document.body.appendChild(probe);
        }
        const style = getComputedStyle(probe);
        const sides = [style.paddingLeft, style.paddingTop, style.paddingRight, style.paddingBottom];
        sides.forEach((side, index) => HEAPF32[(leftTopRightBottom >> 2) + index] = parseFloat(side) || 0);
    },

    // A new tab that cannot reach back into the page.
    pantryOpenLink: (address) => {
        window.open(UTF8ToString(address), '_blank', 'noopener,noreferrer');
    },
});
