# The two set-up commands of the README. Each installs what is missing first.
JOBS ?= $(shell nproc)
PRESET_TEST := $(if $(filter true,$(CI)),ci,debug)
RUN_ARGS ?=

.PHONY: deps run test build bench format format-check clean

deps:
	bash scripts/install-deps.sh

build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

run: build
	./build/release/toyshop $(RUN_ARGS)

test: deps format-check
	cmake --preset $(PRESET_TEST)
	cmake --build --preset $(PRESET_TEST) -j $(JOBS)
	ctest --preset $(PRESET_TEST) -j $(JOBS)

# Without a display the renderer's benchmark draws offscreen on Mesa's software renderer.
bench: build
	for b in build/release/bench/*_bench; do \
	  if [ -z "$$DISPLAY" ]; then SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy $$b || exit 1; else $$b || exit 1; fi; \
	done

format:
	clang-format -i $$(git ls-files '*.h' '*.cpp')

format-check:
	@files=$$(git ls-files '*.h' '*.cpp' 2>/dev/null); \
	if [ -n "$$files" ] && command -v clang-format >/dev/null; then \
	  clang-format --dry-run --Werror $$files || { echo "Formatting differs from .clang-format: run 'make format'"; exit 1; }; \
	fi

clean:
	rm -rf build
