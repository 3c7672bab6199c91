"""pip install --no-build-isolation . from the checkout, offline, into a fresh virtual
environment: the module is built by CMake, installed with its stubs and py.typed, imports
and works there, and mypy finds its types through py.typed."""
import os
import pathlib
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[3]


def run(*command, **kwargs):
    result = subprocess.run(command, capture_output=True, text=True, **kwargs)
    assert result.returncode == 0, f"{command}\n{result.stdout}\n{result.stderr}"
    return result.stdout


def test_pip_installs_the_module_into_a_virtual_environment(tmp_path):
    env_dir = tmp_path / "env"
    run("/usr/bin/python3", "-m", "venv", "--system-site-packages", str(env_dir))
    python = env_dir / "bin" / "python"
    environment = {k: v for k, v in os.environ.items() if k not in ("PYTHONPATH", "PYTHONHOME")}
    for name in ("BRELMIX_PIP_BUILD_DIR", "BRELMIX_PIP_CMAKE_ARGS"):
        environment[name] = os.environ[name]
    run(str(python), "-m", "pip", "install", "--no-build-isolation", "--no-index", "--no-cache-dir", str(ROOT),
        env=environment, cwd=tmp_path)

    shown = run(str(python), "-c",
                "import brelmix, inspect, pathlib, sys\n"
                "p = pathlib.Path(brelmix.__file__).parent\n"
                "print(p.is_relative_to(sys.prefix), (p / 'py.typed').exists(), (p / '__init__.pyi').exists())\n"
                "print(brelmix.clFunc().DigitoNit('800123456'), inspect.signature(brelmix.clFunc.DigitoNit))",
                env=environment, cwd=tmp_path)
    assert shown.splitlines() == ["True True True", "5 (self, /, nit: str) -> int"]

    script = tmp_path / "ejemplo.py"
    script.write_text('import brelmix\ndigit: int = brelmix.clFunc().DigitoNit("800123456")\n'
                      'wrong: str = brelmix.clFunc().DigitoNit("800123456")\n', encoding="utf-8")
    checked = subprocess.run([sys.executable, "-m", "mypy", "--python-executable", str(python), "--no-incremental",
                              "--cache-dir", os.devnull, str(script)],
                             capture_output=True, text=True, env=environment, cwd=tmp_path)
    assert checked.returncode == 1, checked.stdout + checked.stderr
    assert 'ejemplo.py:3: error: Incompatible types in assignment (expression has type "int", variable has type "str")' \
        in checked.stdout
    assert "ejemplo.py:2" not in checked.stdout
