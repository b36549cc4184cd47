# bash completion for glyphkiln: font files for the first argument, the
# texture sizes for the third, then the switches not given yet. Installed as
# share/bash-completion/completions/glyphkiln; stands alone, so it may also be
# sourced without the bash-completion package.

# Adds to COMPREPLY the folders and the files ending in one of the given
# extensions (any case) that start with $1, marked as file names so that bash
# quotes them and puts a slash after a folder.
_glyphkiln_files()
{
    local word=$1 path lower extension
    shift
    compopt -o filenames 2>/dev/null
    while IFS= read -r path; do
        if [[ -d $path ]]; then
            COMPREPLY+=("$path")
            continue
        fi
        lower=${path,,}
        for extension in "$@"; do
            if [[ $lower == *."$extension" ]]; then
                COMPREPLY+=("$path")
                break
            fi
        done
    done < <(compgen -f -- "$word")
}

_glyphkiln()
{
    local cur=${COMP_WORDS[COMP_CWORD]}
    COMPREPLY=()
    case $COMP_CWORD in
        1) _glyphkiln_files "$cur" ttf otf ttc ;;
        2) ;;  # the point size, 1 to 150
        3) mapfile -t COMPREPLY < <(compgen -W '128 256 512 1024 2048' -- "$cur") ;;
        *)
            local switch given unused=()
            for switch in -i -u -b -solid -grid -bmp -ext-charset; do
                for given in "${COMP_WORDS[@]:4:COMP_CWORD-4}"; do
                    [[ $given == "$switch" ]] && continue 2
                done
                unused+=("$switch")
            done
            mapfile -t COMPREPLY < <(compgen -W "${unused[*]}" -- "$cur")
            ;;
    esac
}

complete -F _glyphkiln glyphkiln
