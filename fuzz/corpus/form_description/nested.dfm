object Form1: TForm1
  ClientWidth = 100
  ClientHeight = 80
  object Panel1: TPanel
    BevelOuter = bvRaised
    object Button1: TButton
    end
  end
end
